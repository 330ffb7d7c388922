// The settings file: its folder, reading whole, short, damaged and long
// files, and writing the names back.
#include "shell/settings_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using velmora::RememberedFileNames;
using velmora::test::read_file;
using velmora::test::TempDir;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

TEST(SettingsFile, PathCreatesTheMakerFolderAndTheFoldersAboveIt)
{
    TempDir dir;
    const QString path = velmora::settings_file_path(qt(dir.path().string()), "Orvane", "velm.usr");
    EXPECT_EQ(path, qt(dir.file("Orvane/velm.usr")));
    EXPECT_TRUE(QDir(qt(dir.file("Orvane"))).exists());

    // A new account may have no configuration folder yet.
    const QString deeper = velmora::settings_file_path(qt(dir.file("missing/.config")), "Orvane", "velm.usr");
    EXPECT_TRUE(QDir(qt(dir.file("missing/.config/Orvane"))).exists());
    EXPECT_TRUE(velmora::read_file_names(deeper)[0].isEmpty());
    EXPECT_TRUE(velmora::write_file_names(deeper, {}));

    // Where no folder can be made, the names are neither read nor written.
    velmora::test::write_file(dir.file("a file"), "x");
    const QString blocked = velmora::settings_file_path(qt(dir.file("a file")), "Orvane", "velm.usr");
    EXPECT_TRUE(velmora::read_file_names(blocked)[0].isEmpty());
    EXPECT_FALSE(velmora::write_file_names(blocked, {}));
}

TEST(SettingsFile, WritesTenTrimmedQuotedLinesAndReadsThemBack)
{
    TempDir dir;
    RememberedFileNames names;
    names[0] = "  /home/ann/notes.txt ";
    names[1] = "/home/ann/notes.htm";
    names[9] = QString::fromUtf8("/home/ann/caf\xC3\xA9 \xE2\x82\xAC.htm");
    const QString path = qt(dir.file("velm.usr"));
    ASSERT_TRUE(velmora::write_file_names(path, names));
    EXPECT_EQ(read_file(dir.file("velm.usr")),
              "\"/home/ann/notes.txt\"\r\n\"/home/ann/notes.htm\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
              "\"\"\r\n\"\"\r\n\"/home/ann/caf\xC3\xA9 \xE2\x82\xAC.htm\"\r\n");

    const RememberedFileNames read = velmora::read_file_names(path);
    EXPECT_EQ(read[0], "/home/ann/notes.txt");
    EXPECT_EQ(read[1], "/home/ann/notes.htm");
    EXPECT_EQ(read[9], names[9]);
}

// A file size limit makes writes fail as a full disk does: at once, part way
// through the names, or at the last line. The names saved before stay as
// they were, and no temporary file is left.
TEST(SettingsFile, AFailedWriteKeepsTheFileAsItWas)
{
    TempDir dir;
    RememberedFileNames before;
    before[0] = "/home/ann/old.txt";
    const QString path = qt(dir.file("velm.usr"));
    ASSERT_TRUE(velmora::write_file_names(path, before));
    const std::string saved = read_file(dir.file("velm.usr"));

    RememberedFileNames after;
    for (QString& name : after) name = "/home/ann/a-longer-name-than-before.txt";
    const rlim_t whole = 10 * (after[0].size() + 4);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t limit : {rlim_t{0}, whole / 2, whole - 1}) {
        SCOPED_TRACE(limit);
        rlimit unlimited{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        rlimit small = unlimited;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = velmora::write_file_names(path, after);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        EXPECT_FALSE(written);
        EXPECT_EQ(read_file(dir.file("velm.usr")), saved);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
    std::signal(SIGXFSZ, ignored);
}

TEST(SettingsFile, ShortAndDamagedFilesFillWhatTheyCan)
{
    TempDir dir;
    const RememberedFileNames four =
        velmora::read_file_names(qt(dir.write("four.usr", "\"a.txt\"\n\"a.htm\"\r\n\"b.c\"\n\"b.htm\"\n")));
    EXPECT_EQ(four[0], "a.txt");
    EXPECT_EQ(four[3], "b.htm");
    EXPECT_TRUE(four[4].isEmpty());

    const RememberedFileNames damaged =
        velmora::read_file_names(qt(dir.write("damaged.usr", "\"a.txt\"\nno quotes\n\"c.txt\"\n")));
    EXPECT_EQ(damaged[0], "a.txt");
    EXPECT_TRUE(damaged[1].isEmpty());
    EXPECT_TRUE(damaged[2].isEmpty()) << "reading stops at the damaged line";

    const std::string binary("\0\x01\"\xFF\0", 5);
    EXPECT_TRUE(velmora::read_file_names(qt(dir.write("binary.usr", binary)))[0].isEmpty());
    EXPECT_TRUE(velmora::read_file_names(qt(dir.file("missing.usr")))[0].isEmpty());
}

// A FIFO would hold the window up for good, a huge file freeze it: neither
// is read, and a FIFO is never written over.
TEST(SettingsFile, WhatIsNoSettingsFileIsIgnored)
{
    TempDir dir;
    const std::string pipe = dir.file("pipe.usr");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(velmora::read_file_names(qt(pipe))[0].isEmpty());
    EXPECT_FALSE(velmora::write_file_names(qt(pipe), {"/a/in.txt"}));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    const std::string names = "\"/a/in.txt\"\r\n";
    const std::string largest = names + std::string(velmora::most_settings_file_bytes - names.size(), 'x');
    EXPECT_EQ(velmora::read_file_names(qt(dir.write("largest.usr", largest)))[0], "/a/in.txt");
    EXPECT_TRUE(velmora::read_file_names(qt(dir.write("larger.usr", largest + "x")))[0].isEmpty());
}

TEST(SettingsFile, LongLinesAreReadWhole)
{
    TempDir dir;
    // A line far longer than any file name holds one name; its end is no name of its own.
    const std::string filler(70000, 'x');
    const RememberedFileNames read =
        velmora::read_file_names(qt(dir.write("long.usr", "\"first\"" + filler + "\"second\"\r\n\"third\"\r\n")));
    EXPECT_EQ(read[0], QString::fromStdString("first\"" + filler + "\"second"));
    EXPECT_EQ(read[1], "third");

    // A long name that grows threefold when written reads back whole, and so
    // does the name after it.
    RememberedFileNames names;
    names[0] = QString(30000, QChar(0x20AC));
    names[1] = "after.htm";
    const QString path = qt(dir.file("velm.usr"));
    ASSERT_TRUE(velmora::write_file_names(path, names));
    const RememberedFileNames read_back = velmora::read_file_names(path);
    EXPECT_EQ(read_back[0], names[0]);
    EXPECT_EQ(read_back[1], "after.htm");
}

} // namespace
