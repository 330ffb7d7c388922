// What velm877.conf keeps of the window, and writing both settings files a
// moment after each change, so that they hold the last state also when the
// program does not end by Quit (a signal, a crash, a power loss).
#include "shell/main_window.h"

#include "shell/remembered_file_names.h"
#include "viewing/view_commands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace velmora {

namespace {

// The controls whose state is kept, by the tool's name and theirs
// ("data_to_list/start_number").
std::vector<std::pair<QString, QWidget*>> remembered_controls(const ToolPages& pages)
{
    std::vector<std::pair<QString, QWidget*>> controls;
    for (const auto& page : pages)
        for (const RememberedControl& own : page->remembered_controls())
            controls.emplace_back(page->tool_name() + "/" + own.name, own.control);
    return controls;
}

void restore_controls(const ToolPages& pages, const QMap<QString, QString>& controls)
{
    for (const auto& [key, control] : remembered_controls(pages)) {
        const auto kept = controls.constFind(key);
        if (kept == controls.constEnd()) continue;
        const QString& value = *kept;
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (ok && index >= 0 && index < list->count()) list->setCurrentIndex(index);
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            // An option is chosen by its own value only: unchecking one of a
            // group would leave none chosen.
            if (value == "true" || (value == "false" && qobject_cast<QRadioButton*>(control) == nullptr))
                box->setChecked(value == "true");
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            field->setText(value);
        }
    }
}

} // namespace

QString MainWindow::window_settings_file() const { return QFileInfo(settings_path).dir().filePath("velm877.conf"); }

WindowSettings MainWindow::remembered_state() const
{
    WindowSettings settings;
    for (const auto& [key, control] : remembered_controls(pages_)) {
        QString value;
        if (const auto* list = qobject_cast<QComboBox*>(control))
            value = QString::number(list->currentIndex());
        else if (const auto* box = qobject_cast<QAbstractButton*>(control))
            value = box->isChecked() ? "true" : "false";
        else if (const auto* field = qobject_cast<QLineEdit*>(control))
            value = field->text();
        settings.controls[key] = value;
    }
    for (const ColourSet set : kept_colour_sets) settings.colours[set] = colour_sets_.choice(set);
    settings.table_layout = table_layouts_.layout(LayoutSet::data_to_table);
    settings.tab = current_page().tool();
    settings.geometry = saveGeometry();
    settings.folders = chooser_folders_;
    if (const auto answer = view_commands_->kept_answer()) settings.view_answer = view_answer_name(*answer);
    settings.ask_before_quit = ask_before_quit_;
    return settings;
}

void MainWindow::restore_state(const WindowSettings& settings)
{
    restore_controls(pages_, settings.controls);
    for (const ColourSet set : kept_colour_sets) colour_sets_.set_choice(set, settings.colours[set]);
    // The reactions the filling skipped while starting.
    for (const auto& page : pages_) page->restored();
    table_layouts_.set_layout(LayoutSet::data_to_table, settings.table_layout);
    chooser_folders_ = settings.folders;
    view_commands_->set_kept_answer(view_answer_named(settings.view_answer));
    ask_before_quit_ = settings.ask_before_quit;
}

void MainWindow::watch_for_changes()
{
    // Any change of a control of the tabs; the colours, the table layout,
    // the tab, the window's place and size, the choosers' folders and the
    // view answer call schedule_save themselves.
    for (QLineEdit* field : SSTab1->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, [this] { schedule_save(); });
    for (QComboBox* list : SSTab1->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, [this] { schedule_save(); });
    for (QAbstractButton* box : SSTab1->findChildren<QAbstractButton*>())
        if (box->isCheckable()) connect(box, &QAbstractButton::toggled, this, [this] { schedule_save(); });
}

void MainWindow::schedule_save()
{
    if (blnStartupCompleted && !quitting_) save_timer_.start();
}

void MainWindow::save_settings()
{
    save_timer_.stop();
    save_file_names(pages_, settings_path);
    write_window_settings(window_settings_file(), remembered_state());
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    schedule_save();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    schedule_save();
}

} // namespace velmora
