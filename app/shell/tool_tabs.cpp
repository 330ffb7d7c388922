// The tool tabs and their file fields: which tool a tab is, when the buttons
// are enabled, the file choosers, the field reactions and the Clear buttons.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "platform/text_trim.h"
#include "shell/cleared_boxes.h"
#include "shell/file_field.h"
#include "shell/file_names.h"
#include "tablecreator/table_creator.h"
#include "text/number_text.h"
#include "text/path_rules.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

namespace velmora {

namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Sets a field's text only when it differs, so that its change reaction
// runs only for a real change.
void set_text(QLineEdit* field, const QString& text)
{
    if (field->text() != text) field->setText(text);
}

// Runs action when Enter is pressed in the field; the key inserts nothing.
template <class Action>
void on_enter(QLineEdit* field, Action action)
{
    QObject::connect(field, &QLineEdit::returnPressed, field, action);
}

void focus_if_usable(QWidget* widget)
{
    if (widget->isVisible() && widget->isEnabled()) widget->setFocus();
}

} // namespace

Tool MainWindow::GetIndex() const { return tool_at_tab(SSTab1->currentIndex()); }

HeaderSet MainWindow::GetHeaderFooterFile() const
{
    return GetIndex() == Tool::html_template ? HeaderSet::html_template : HeaderSet::text_to_html;
}

void MainWindow::ResetResult(Tool tool)
{
    if (!blnStartupCompleted) return;
    tools_[tool].blnOutputCreated = false;
    tools_[tool].Label2->clear();
}

void MainWindow::reset_current_result()
{
    if (blnStartupCompleted) ResetResult(GetIndex());
}

void MainWindow::FocusTabStrip()
{
    if (SSTab1->isEnabled()) SSTab1->tabBar()->setFocus();
}

bool MainWindow::IsFullPath(const QString& text) const { return is_full_path(utf8(text)); }

// The output name as it will be used: a name without an extension gets
// ".htm".
bool MainWindow::HasHtmlExtension() const
{
    return has_html_extension(utf8(completed_output_name(tools_[GetIndex()].txbOutputFile->text())));
}

bool MainWindow::CheckFileExtension(const QString& kind, Tool tool, const QString& ext1, const QString& ext2)
{
    const QLineEdit* field = kind == "Input" ? tools_[tool].txbInputFile : tools_[tool].txbOutputFile;
    const std::string refusal = file_extension_refusal(utf8(kind), utf8(field->text()), utf8(ext1), utf8(ext2));
    if (refusal.empty()) return true;
    platform().message(this, QString::fromStdString(refusal), "Invalid file extension", MessageIcon::exclamation,
                       MessageButtons::ok);
    return false;
}

bool MainWindow::input_is_convertible(Tool tool)
{
    const QString name = trim_spaces(tools_[tool].txbInputFile->text());
    if (!is_page_name(name)) return true;
    platform().message(this,
                       "Input file " + name +
                           " is an HTML page already (extension \"htm\" or \"html\"). Choose the file to make "
                           "a page of.",
                       "Invalid file extension", MessageIcon::exclamation, MessageButtons::ok);
    return false;
}

QString MainWindow::missing_for_run(Tool tool) const
{
    const ToolControls& t = tools_[tool];
    const ListOptionControls& list = list_options_;
    const bool reads_input =
        reads_input_file(tool) && (tool != Tool::data_to_list || list.optReadListData->isChecked());
    if (reads_input && !IsFullPath(expanded_path(t.txbInputFile->text()))) return "Name the input file first.";
    if (tool == Tool::data_to_list && list.optBlankListWithItemNumbers->isChecked() &&
        number_read_from(utf8(list.txbNumberOfItems->text())) <= 0)
        return "Give the number of items in the list first.";
    if (!IsFullPath(expanded_path(t.txbOutputFile->text()))) return "Name the output file first.";
    if (!has_html_extension(utf8(completed_output_name(t.txbOutputFile->text()))))
        return "The output file's name must end in .htm or .html.";
    return {};
}

void MainWindow::RefreshCommandStates()
{
    const Tool tool = GetIndex();
    const ToolControls& t = tools_[tool];
    const bool has_input = reads_input_file(tool);
    // "~" and relative names are full once expanded.
    const bool input_full = has_input && IsFullPath(expanded_path(t.txbInputFile->text()));
    const bool output_full = IsFullPath(expanded_path(t.txbOutputFile->text()));

    // A disabled action button says what it waits for.
    const QString missing = missing_for_run(tool);
    t.cmdPerformOperation->setEnabled(missing.isEmpty());
    t.cmdPerformOperation->setToolTip(missing.isEmpty() ? t.action_tip : missing);

    // A blank list reads no input, so its input cannot be viewed either.
    if (has_input)
        t.cmdViewInputFile->setEnabled(input_full &&
                                       (tool != Tool::data_to_list || t.cmdSpecifyInputFile->isEnabled()));
    // A page named there can be viewed whenever it exists, made by this run
    // of the program or not.
    t.cmdViewOutputFile->setEnabled(output_full && HasHtmlExtension() &&
                                    QFileInfo(completed_output_name(t.txbOutputFile->text())).isFile());

    if (has_header_set(tool)) {
        const HeaderFooterControls& h = headers_[GetHeaderFooterFile()];
        h.cmdViewHeaderFile->setEnabled(IsFullPath(expanded_path(h.txbCustomHeaderFile->text())));
        h.cmdViewFooterFile->setEnabled(IsFullPath(expanded_path(h.txbCustomFooterFile->text())));
    }
    if (tool == Tool::html_template) {
        const bool no_header = trim_spaces(headers_[HeaderSet::html_template].txbCustomHeaderFile->text()).isEmpty();
        lblTitle->setEnabled(no_header);
        txbTitle->setEnabled(no_header);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && blnStartupCompleted) RefreshCommandStates();
}

void MainWindow::connect_tool_tabs()
{
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tab_changed(); });
    for (const Tool tool : all_tools) {
        const ToolControls& t = tools_[tool];
        connect(t.cmdPerformOperation, &QPushButton::clicked, this, [this, tool] { perform_operation(tool); });
        connect(t.cmdSpecifyOutputFile, &QPushButton::clicked, this, [this, tool] { choose_output_file(tool); });
        connect(t.cmdViewOutputFile, &QPushButton::clicked, this, [this, tool] { view_output_file(tool); });
        connect(t.cmdQuit, &QPushButton::clicked, this, [this] { Quit(); });
        on_enter(t.txbOutputFile, [t] {
            if (t.cmdPerformOperation->isEnabled()) t.cmdPerformOperation->setFocus();
        });
        connect(t.txbOutputFile, &QLineEdit::textChanged, this, [this, tool] {
            if (!blnStartupCompleted) return;
            ResetResult(tool);
            RefreshCommandStates();
            focus_if_usable(tools_[tool].txbOutputFile);
        });
        // A name the user gives the output stays until the field is emptied.
        connect(t.txbOutputFile, &QLineEdit::textEdited, this,
                [this, tool](const QString& text) { tools_[tool].output_follows_input = text.isEmpty(); });
        connect_file_field(t.txbOutputFile, [this, tool](const QString& path) { take_output_file(tool, path); });
        if (!reads_input_file(tool)) continue;
        connect(t.cmdSpecifyInputFile, &QPushButton::clicked, this, [this, tool] { choose_input_file(tool); });
        connect(t.cmdViewInputFile, &QPushButton::clicked, this, [this, tool] { view_input_file(tool); });
        on_enter(t.txbInputFile, [t] { t.cmdSpecifyOutputFile->setFocus(); });
        connect(t.txbInputFile, &QLineEdit::textChanged, this, [this, tool] { input_changed(tool); });
        connect_file_field(t.txbInputFile, [this, tool](const QString& path) { take_input_file(tool, path); });
    }
    for (const HeaderSet set : all_header_sets) {
        const HeaderFooterControls& h = headers_[set];
        connect(h.cmdSpecifyCustomHeaderFile, &QPushButton::clicked, this, [this, set] { choose_header_file(set); });
        connect(h.cmdSpecifyCustomFooterFile, &QPushButton::clicked, this, [this, set] { choose_footer_file(set); });
        connect(h.cmdViewHeaderFile, &QPushButton::clicked, this, [this, set] { view_header_or_footer_file(set, true); });
        connect(h.cmdViewFooterFile, &QPushButton::clicked, this, [this, set] { view_header_or_footer_file(set, false); });
        on_enter(h.txbCustomHeaderFile, [h] { h.txbCustomFooterFile->setFocus(); });
        connect(h.txbCustomHeaderFile, &QLineEdit::textChanged, this, [this, set] { header_changed(set); });
        connect(h.txbCustomFooterFile, &QLineEdit::textChanged, this, [this, h] {
            if (!blnStartupCompleted) return;
            reset_current_result();
            focus_if_usable(h.txbCustomFooterFile);
        });
        connect(h.Clear, &QPushButton::clicked, this, [this, set] { clear_fields(set); });
        const Tool page_tool = set == HeaderSet::html_template ? Tool::html_template : Tool::text_to_html;
        QLineEdit* first = page_tool == Tool::html_template ? txbTitle : tools_[page_tool].txbInputFile;
        headers_[set].cleared = new ClearedBoxes(SSTab1->widget(tab_of(page_tool)),
                                                 {first, tools_[page_tool].txbOutputFile, h.txbCustomHeaderFile,
                                                  h.txbCustomFooterFile});
        headers_[set].cleared->restored = [this, page_tool] {
            ToolControls& t = tools_[page_tool];
            if (t.txbInputFile != nullptr)
                t.output_follows_input = follows_input_name(t.txbInputFile->text(), t.txbOutputFile->text());
            RefreshCommandStates();
        };
        for (FileField* field : {h.txbCustomHeaderFile, h.txbCustomFooterFile})
            connect_file_field(field, [field](const QString& path) { field->setText(path); });
        for (QLineEdit* field : {h.txbCustomHeaderFile, h.txbCustomFooterFile})
            connect(field, &QLineEdit::editingFinished, this, [field] { set_text(field, trim_spaces(field->text())); });
    }
    const ToolControls& page = tools_[Tool::html_template];
    on_enter(txbTitle, [page] {
        if (page.cmdPerformOperation->isEnabled())
            page.cmdPerformOperation->setFocus();
        else
            page.cmdSpecifyOutputFile->setFocus();
    });
    connect(txbTitle, &QLineEdit::textChanged, this, [this] {
        reset_current_result();
        if (blnStartupCompleted) focus_if_usable(txbTitle);
    });
}

void MainWindow::connect_file_field(FileField* field, std::function<void(const QString&)> take)
{
    field->dropped = [this, take = std::move(take)](const QString& path) {
        take(path);
        RefreshCommandStates();
    };
}

void MainWindow::input_changed(Tool tool)
{
    if (!blnStartupCompleted) return;
    ToolControls& t = tools_[tool];
    ResetResult(tool);
    if (t.output_follows_input) {
        const QString page = followed_output_name(t.txbInputFile->text(), t.txbOutputFile->text());
        if (!page.isEmpty()) {
            // Without the output field's own reaction, which would take the
            // focus from the input field being typed in.
            const QSignalBlocker quiet(t.txbOutputFile);
            t.txbOutputFile->setText(page);
        }
    }
    RefreshCommandStates();
    focus_if_usable(t.txbInputFile);
}

void MainWindow::tab_changed()
{
    if (!SSTab1->isEnabled()) return;
    if (GetIndex() == Tool::data_to_list) {
        UpdateListControls();
        if (list_options_.txbNumberOfItems->isEnabled())
            list_options_.txbNumberOfItems->setFocus();
        else
            FocusTabStrip();
    } else if (GetIndex() == Tool::table_creator) {
        table_creator_->DrawTable();
    } else {
        FocusTabStrip();
    }
    RefreshCommandStates();
    schedule_save();
}

QString MainWindow::choose_file(FileDialogRequest request, const QString& path_in_field)
{
    // Table files are documents: the first chooser opens in their folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return choose_file(std::move(request), path_in_field, "table",
                       QFileInfo(documents).isDir() ? documents : QString());
}

QString MainWindow::choose_file(FileDialogRequest request, const QString& path_in_field, const QString& chooser,
                                const QString& first_folder)
{
    const auto existing_folder = [](const QString& path) {
        const QString folder = folder_part(path);
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    };
    // The folder of the field's file, else the one this chooser was left
    // in, else the first folder or the one any chooser was left in last.
    for (const QString& path : {expanded_path(path_in_field), chooser_folders_.value(chooser)}) {
        request.folder = existing_folder(path);
        if (!request.folder.isEmpty()) break;
    }
    if (request.folder.isEmpty()) request.folder = first_folder;
    if (request.folder.isEmpty()) request.folder = existing_folder(chooser_folders_.value("last"));
    if (request.folder.isEmpty()) request.folder = QDir::homePath();
    const QString path = platform().choose_file(this, request);
    if (!path.isEmpty()) {
        const QString folder = folder_part(path);
        chooser_folders_[chooser] = folder;
        chooser_folders_["last"] = folder;
        schedule_save();
    }
    return path;
}

void MainWindow::take_input_file(Tool tool, const QString& path)
{
    tools_[tool].txbInputFile->setText(path);
    ResetResult(tool);
}

void MainWindow::take_output_file(Tool tool, const QString& path)
{
    ToolControls& t = tools_[tool];
    t.txbOutputFile->setText(completed_output_name(path));
    t.output_follows_input = false;
    ResetResult(tool);
}

void MainWindow::choose_input_file(Tool tool)
{
    const QString path = choose_file({FileDialogKind::open, "Specify input file", input_file_filters(tool), true},
                                     tools_[tool].txbInputFile->text(), "input_" + QString::number(index_of(tool)));
    if (!path.isEmpty()) take_input_file(tool, path);
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::choose_output_file(Tool tool)
{
    FileDialogRequest request{FileDialogKind::save, "Specify output file", page_file_filters};
    request.default_suffix = "htm";
    const QString path =
        choose_file(request, tools_[tool].txbOutputFile->text(), "output_" + QString::number(index_of(tool)));
    if (!path.isEmpty()) take_output_file(tool, path);
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::choose_header_file(HeaderSet set)
{
    QLineEdit* field = headers_[set].txbCustomHeaderFile;
    const QString path =
        choose_file({FileDialogKind::open, "Specify custom header file", html_part_filters}, field->text(), "header");
    if (!path.isEmpty()) field->setText(path);
    RefreshCommandStates();
    reset_current_result();
}

void MainWindow::choose_footer_file(HeaderSet set)
{
    QLineEdit* field = headers_[set].txbCustomFooterFile;
    const QString path =
        choose_file({FileDialogKind::open, "Specify custom footer file", html_part_filters}, field->text(), "footer");
    if (!path.isEmpty()) {
        field->setText(path);
        reset_current_result();
    }
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::header_changed(HeaderSet set)
{
    if (!blnStartupCompleted) return;
    QLineEdit* field = headers_[set].txbCustomHeaderFile;
    // The name is trimmed when the field is left and when it is used, so that
    // a blank inside it can be typed.
    colour_sets_.allow_choice(colour_set_of(set), trim_spaces(field->text()).isEmpty());
    reset_current_result();
    focus_if_usable(field);
}

void MainWindow::clear_fields(HeaderSet set)
{
    const Tool tool = set == HeaderSet::html_template ? Tool::html_template : Tool::text_to_html;
    ToolControls& t = tools_[tool];
    const bool cleared = headers_[set].cleared->clear();
    t.output_follows_input = true;
    t.cmdPerformOperation->setEnabled(false);
    RefreshCommandStates();
    if (!cleared) return;
    t.Label2->setText("The text boxes are empty.  Ctrl+Z brings back what they held.");
    focus_if_usable(tool == Tool::html_template ? txbTitle : t.txbInputFile);
}

} // namespace velmora
