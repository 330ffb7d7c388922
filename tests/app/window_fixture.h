// What every test of the desktop program's windows needs: a folder for its
// files, the scripted platform, an answerer for the view prompt, and the main
// window, started fresh by each test.
#pragma once

#include "prompt_answerer.h"
#include "scripted_platform.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

class WindowFixture {
protected:
    // Called from each test class's init() and cleanup().
    void set_up()
    {
        QDir(files.path()).mkdir("config");
        scripted = ScriptedPlatform();
        scripted.data_folder = files.filePath("config");
        scripted.program_dir = VELM877_FOLDER;
        set_platform(&scripted);
        prompt.answer = PromptAnswerer::Answer::not_now;
        prompt.keep_answer = false;
        prompt.before_answer = nullptr;
        prompt.times_asked = 0;
    }

    void tear_down()
    {
        window.reset();
        set_platform(nullptr);
        QDir(files.path()).removeRecursively();
        QDir().mkpath(files.path());
    }

    MainWindow& start()
    {
        window = std::make_unique<MainWindow>();
        window->start();
        return *window;
    }

    QString file(const QString& name) const { return files.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        return file(name);
    }

    static QByteArray read(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir files;
    ScriptedPlatform scripted;
    PromptAnswerer prompt;
    std::unique_ptr<MainWindow> window;
};

} // namespace velmora::test
