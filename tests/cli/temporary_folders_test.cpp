// The temporary folders of runs: removed however a run ends, and those that
// killed runs left removed by later runs.
#include "cli_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora::test {

namespace {

// The run is stopped while it reads from a pipe that stays open: while the
// page is being written, while standard input is being copied, and while
// several pages are written at once.
TEST_F(Cli, AnInterruptedRunLeavesNoTemporaryFile)
{
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t child = start({"text", pipe, "-o", dir.file("page.htm")});
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "a line\n", 7), 7);
        EXPECT_TRUE(temporary_file_appears(dir.path(), "page.htm"));
        kill(child, signal);
        EXPECT_EQ(finish(child).status, 128 + signal);
        close(writer);
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"})) << signal;
    }

    Start from_pipe;
    from_pipe.standard_input = pipe;
    const pid_t child = start({"code", "-", "-o", dir.file("page.htm")}, from_pipe);
    const int writer = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a line\n", 7), 7);
    EXPECT_TRUE(temporary_file_appears(scratch.path(), "stdin"));
    kill(child, SIGTERM);
    EXPECT_EQ(finish(child).status, 128 + SIGTERM);
    close(writer);
    EXPECT_TRUE(fs::is_empty(scratch.path()));
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"}));

    const std::string second_pipe = dir.file("slow2.txt");
    ASSERT_EQ(mkfifo(second_pipe.c_str(), 0600), 0);
    const pid_t several = start({"text", pipe, second_pipe, "-j", "2"});
    const int first_writer = writer_of(pipe);
    const int second_writer = writer_of(second_pipe);
    ASSERT_GE(first_writer, 0);
    ASSERT_GE(second_writer, 0) << "both pipes are read at once";
    ASSERT_EQ(write(first_writer, "a line\n", 7), 7);
    ASSERT_EQ(write(second_writer, "a line\n", 7), 7);
    EXPECT_TRUE(temporary_file_appears(dir.path(), "slow.htm"));
    EXPECT_TRUE(temporary_file_appears(dir.path(), "slow2.htm"));
    kill(several, SIGINT);
    EXPECT_EQ(finish(several).status, 128 + SIGINT);
    close(first_writer);
    close(second_writer);
    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt", "slow2.txt"}));
}

// Every signal whose default action ends a run removes its temporary folder,
// sent while the run waits for its input. SIGXFSZ is ignored, so that a
// write past a file size limit fails as on a full disk: the run goes on.
TEST_F(Cli, EverySignalThatEndsARunLeavesNoTemporaryFolder)
{
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const int signal :
         {SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGRTMIN, SIGXFSZ}) {
        const pid_t child = start({"text", pipe, "-o", dir.file("page.htm")});
        const int writer = open(pipe.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(write(writer, "a line\n", 7), 7);
        EXPECT_TRUE(temporary_file_appears(dir.path(), "page.htm")) << strsignal(signal);
        kill(child, signal);
        close(writer);
        if (signal == SIGXFSZ) {
            EXPECT_EQ(finish(child).status, 0);
            EXPECT_TRUE(fs::remove(dir.file("page.htm")));
        } else {
            EXPECT_EQ(finish(child).status, 128 + signal) << strsignal(signal);
        }
        EXPECT_EQ(files_in_dir(), (std::vector<std::string>{"slow.txt"})) << strsignal(signal);
    }
}

// A run writing into a folder removes the temporary folders that killed runs
// left there (a page begun and a lock nobody holds, or nothing yet), in the
// temporary folder too. It never removes one whose lock is held, as a
// running velmora holds its own, nor one that holds what a run never leaves
// (no lock file, a lock file without velmora's line, a folder), nor a page
// of such a name.
TEST_F(Cli, LeftoverTemporaryFoldersAreRemovedAndLiveOnesKept)
{
    const std::string input = dir.write("a.txt", "A\n");
    const auto make_folder = [](const fs::path& folder, const std::vector<std::string>& files,
                                const std::string& lock_text = "velmora temporary folder, layout 1\n") {
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        for (const std::string& file : files)
            velmora::test::write_file(folder / file, file.starts_with(".lock") ? lock_text : "<html>\r\n<he");
    };
    const std::string pipe = dir.file("slow.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const pid_t live = start({"text", pipe, "-o", dir.file("live.htm")});
    const int writer = open(pipe.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a line\n", 7), 7);
    ASSERT_TRUE(temporary_file_appears(dir.path(), "live.htm"));
    // A run killed where it cannot clean up leaves a folder of its own making.
    const std::string killed_pipe = dir.file("killed.txt");
    ASSERT_EQ(mkfifo(killed_pipe.c_str(), 0600), 0);
    const pid_t killed = start({"text", killed_pipe, "-o", dir.file("killed.htm")});
    const int killed_writer = writer_of(killed_pipe);
    ASSERT_GE(killed_writer, 0);
    ASSERT_EQ(write(killed_writer, "a line\n", 7), 7);
    ASSERT_TRUE(temporary_file_appears(dir.path(), "killed.htm"));
    kill(killed, SIGKILL);
    EXPECT_EQ(finish(killed).status, 128 + SIGKILL);
    close(killed_writer);
    fs::remove(killed_pipe);

    make_folder(dir.path() / ".velmora-Stale1", {".lock", "a.htm"});
    make_folder(dir.path() / ".velmora-Empty1", {});
    make_folder(scratch.path() / ".velmora-Stale2", {".lock-", ".lock"});
    make_folder(dir.path() / ".velmora-Held01", {".lock", "b.htm"});
    const int held = open(dir.file(".velmora-Held01/.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    make_folder(dir.path() / ".velmora-Mine01", {"notes.txt"});
    make_folder(dir.path() / ".velmora-Other1", {".lock"});
    fs::create_directory(dir.path() / ".velmora-Other1/sub");
    make_folder(dir.path() / ".velmora-User01", {".lock", "notes.txt"}, "");
    make_folder(dir.path() / ".velmora-User02", {".lock", "notes.txt"}, "velmora temporary folder, layout 1");
    dir.write(".velmora-Page01", "a page of that name");

    Start elsewhere;
    elsewhere.standard_output = logs.write("other.log", "");
    EXPECT_EQ(velmora({"text", input}, elsewhere).status, 0);
    EXPECT_EQ(velmora({"text", input, "-o", "-"}, elsewhere).status, 0) << "its page goes through the temporary folder";
    EXPECT_TRUE(temporary_file_appears(dir.path(), "live.htm")) << "the live run's folder is kept";
    close(writer);
    EXPECT_EQ(finish(live).status, 0);
    close(held);

    EXPECT_EQ(files_in_dir(), (std::vector<std::string>{".velmora-Held01", ".velmora-Mine01", ".velmora-Other1",
                                                        ".velmora-Page01", ".velmora-User01", ".velmora-User02",
                                                        "a.htm", "a.txt", "live.htm", "slow.txt"}));
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

} // namespace

} // namespace velmora::test
