// Times of the desktop program as a person meets them, on the offscreen
// platform: from the start of the process (and of main, and of building the
// window) until the main window is shown, and, given an input and an output
// file, from a click on the text tool's Convert button until its result line
// is there. Message boxes and file dialogs are answered by the tests'
// scripted platform and the view prompt by their answerer, so nothing waits
// for a person.
//   window_timings [INPUT.txt OUTPUT.htm]
// VELMORA_BENCH_START_US, the wall-clock time in microseconds just before
// the process was started, gives the time from the start of the process.
// Prints one line "name microseconds" for each time, and "result TEXT".
#include "prompt_answerer.h"
#include "scripted_platform.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// Whole numbers, so that the figures read the same in every locale.
void print_microseconds(const char* name, qint64 microseconds) { std::printf("%s %lld\n", name, microseconds); }

qint64 microseconds_since(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1000; }

// Microseconds since the wall-clock time the caller stamped before starting
// the process, if it did.
std::optional<qint64> microseconds_since_process_start()
{
    bool valid = false;
    const qint64 start = qEnvironmentVariable("VELMORA_BENCH_START_US").toLongLong(&valid);
    if (!valid) return std::nullopt;
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    return now.count() - start;
}

// Notes when the view prompt, which follows the result line, is first shown.
class PromptWatch : public QObject {
public:
    explicit PromptWatch(const QElapsedTimer& timer) : timer_(timer) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == "frmHowToView" && !shown_at)
            shown_at = microseconds_since(timer_);
        return false;
    }

    std::optional<qint64> shown_at;

private:
    const QElapsedTimer& timer_;
};

// Shows the tab that holds the widget, as a person would choose it.
void show_tab_of(QTabWidget& tabs, const QWidget& widget)
{
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->isAncestorOf(&widget)) tabs.setCurrentIndex(i);
}

// Converts input to output with the text tool; returns the result line.
QString convert_text(velmora::MainWindow& window, const QString& input, const QString& output)
{
    auto* input_field = window.findChild<QLineEdit*>("txbInputFile_0");
    auto* output_field = window.findChild<QLineEdit*>("txbOutputFile_0");
    auto* convert = window.findChild<QPushButton*>("cmdPerformOperation_0");
    auto* result = window.findChild<QLabel*>("Label2_0");
    show_tab_of(*window.findChild<QTabWidget*>("SSTab1"), *convert);
    input_field->setText(input);
    output_field->setText(output);
    QApplication::processEvents();

    velmora::test::PromptAnswerer prompt;
    QElapsedTimer timer;
    PromptWatch watch(timer);
    qApp->installEventFilter(&watch);
    timer.start();
    // The click returns once the view prompt has been answered; the result
    // line is set just before the prompt opens.
    QTest::mouseClick(convert, Qt::LeftButton);
    const qint64 returned = microseconds_since(timer);
    qApp->removeEventFilter(&watch);
    print_microseconds("convert_click_to_result", watch.shown_at.value_or(returned));
    print_microseconds("convert_click_returned", returned);
    return result->text();
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer since_main;
    since_main.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: window_timings [INPUT.txt OUTPUT.htm]\n");
        return 2;
    }

    // The program's texts and libraries from beside velm877; its settings in
    // a folder of their own.
    QTemporaryDir settings;
    velmora::test::ScriptedPlatform scripted;
    scripted.data_folder = settings.path();
    scripted.program_dir = VELM877_FOLDER;
    velmora::set_platform(&scripted);

    QElapsedTimer since_construction;
    since_construction.start();
    velmora::MainWindow window;
    if (!window.start()) {
        std::fprintf(stderr, "window_timings: the main window did not start\n");
        return 1;
    }
    QApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "window_timings: the main window was not shown\n");
        return 1;
    }
    const std::optional<qint64> since_start = microseconds_since_process_start();
    const qint64 since_main_start = microseconds_since(since_main);
    const qint64 since_window_construction = microseconds_since(since_construction);
    if (since_start) print_microseconds("process_start_to_window_shown", *since_start);
    print_microseconds("main_to_window_shown", since_main_start);
    print_microseconds("window_construction_to_shown", since_window_construction);

    if (argc == 3) {
        const QString result = convert_text(window, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        std::printf("result %s\n", qPrintable(result));
    }
    for (const velmora::test::ShownMessage& message : scripted.messages)
        std::fprintf(stderr, "window_timings: message shown: %s\n", qPrintable(message.text));
    return 0;
}
