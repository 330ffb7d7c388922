// What velm877.conf keeps of the window, and writing both settings files a
// moment after each change, so that they hold the last state also when the
// program does not end by Quit (a signal, a crash, a power loss).
#include "shell/main_window.h"

#include "platform/text_trim.h"
#include "shell/file_field.h"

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

constexpr std::array kept_colour_sets{ColourSet::data_to_table, ColourSet::html_template, ColourSet::text_to_html};

} // namespace

QString MainWindow::window_settings_file() const { return QFileInfo(settings_path).dir().filePath("velm877.conf"); }

// The controls whose state is kept by their object names.
std::vector<QWidget*> MainWindow::remembered_controls() const
{
    const CodeOptionControls& code = code_options_;
    const ListOptionControls& list = list_options_;
    const TableOptionControls& table = table_options_;
    std::vector<QWidget*> controls{code.cboMarginSpaces,
                                   code.cboTabSpaces,
                                   list.optOrderedList,
                                   list.optUnorderedList,
                                   list.cboOrderedList,
                                   list.cboUnorderedList,
                                   list.optReadListData,
                                   list.optBlankListWithItemNumbers,
                                   list.optBlankList,
                                   list.cboItemSeparator,
                                   list.txbNumberOfItems,
                                   list.txbStartNumber,
                                   list.chkAddHTMLWrapper2,
                                   list.chkCenterList,
                                   table.cboSeparatorChar,
                                   table.cboPaddingSpaces,
                                   table.chkAddHTMLWrapper3,
                                   table.chkCenterText3,
                                   table.chkCenterTable3,
                                   table.chkCsv,
                                   table.chkFirstRowHeader,
                                   txbTitle};
    for (const HeaderFooterControls& h : headers_) {
        controls.push_back(h.txbCustomHeaderFile);
        controls.push_back(h.txbCustomFooterFile);
    }
    return controls;
}

WindowSettings MainWindow::remembered_state() const
{
    WindowSettings settings;
    for (QWidget* control : remembered_controls()) {
        QString value;
        if (const auto* list = qobject_cast<QComboBox*>(control))
            value = QString::number(list->currentIndex());
        else if (const auto* box = qobject_cast<QAbstractButton*>(control))
            value = box->isChecked() ? "true" : "false";
        else if (const auto* field = qobject_cast<QLineEdit*>(control))
            value = field->text();
        settings.controls[control->objectName()] = value;
    }
    for (std::size_t k = 0; k < kept_colour_sets.size(); ++k)
        settings.colours[k] = colour_sets_.choice(kept_colour_sets[k]);
    settings.table_layout = table_layouts_.layout(LayoutSet::data_to_table);
    settings.tab = SSTab1->currentIndex();
    settings.geometry = saveGeometry();
    settings.folders = chooser_folders_;
    if (kept_view_answer_) settings.view_answer = view_answer_name(*kept_view_answer_);
    settings.ask_before_quit = ask_before_quit_;
    return settings;
}

void MainWindow::restore_options(const QMap<QString, QString>& controls)
{
    for (QWidget* control : remembered_controls()) {
        const auto kept = controls.constFind(control->objectName());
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
    // The reactions the filling skipped while starting.
    show_space_units();
    apply_item_source();
    UpdateListControls();
}

void MainWindow::restore_state(const WindowSettings& settings)
{
    restore_options(settings.controls);
    for (std::size_t k = 0; k < kept_colour_sets.size(); ++k)
        colour_sets_.set_choice(kept_colour_sets[k], settings.colours[k]);
    // A page with a custom header takes no colours of its own.
    for (const HeaderSet set : all_header_sets)
        colour_sets_.allow_choice(colour_set_of(set), trim_spaces(headers_[set].txbCustomHeaderFile->text()).isEmpty());
    table_layouts_.set_layout(LayoutSet::data_to_table, settings.table_layout);
    chooser_folders_ = settings.folders;
    kept_view_answer_ = view_answer_named(settings.view_answer);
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
    SaveFileNames();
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
