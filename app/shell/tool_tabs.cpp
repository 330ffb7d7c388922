// The tool tabs and their file fields: which tool a tab is, when the buttons
// are enabled, the file choosers, the field reactions and the Clear buttons.
#include "shell/main_window.h"

#include "text/number_text.h"
#include "text/path_rules.h"
#include "platform/platform.h"
#include "tablecreator/table_creator.h"
#include "platform/text_trim.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

int MainWindow::GetIndex() const
{
    const int tab = SSTab1->currentIndex();
    return tab < 1 ? 5 : tab - 1;
}

int MainWindow::GetHeaderFooterFile() const { return SSTab1->currentIndex() <= 0 ? 1 : 0; }

void MainWindow::ResetResult(int i)
{
    if (!blnStartupCompleted) return;
    if (i == -1) i = GetIndex();
    blnOutputCreated[i] = false;
    Label2[i]->clear();
}

void MainWindow::FocusTabStrip()
{
    if (SSTab1->isEnabled()) SSTab1->tabBar()->setFocus();
}

bool MainWindow::IsFullPath(const QString& text) const { return is_full_path(utf8(text)); }

bool MainWindow::HasHtmlExtension() const { return has_html_extension(utf8(txbOutputFile[GetIndex()]->text())); }

bool MainWindow::CheckFileExtension(const QString& kind, int i, const QString& ext1, const QString& ext2)
{
    const QLineEdit* field = kind == "Input" ? txbInputFile[i] : txbOutputFile[i];
    const std::string refusal = file_extension_refusal(utf8(kind), utf8(field->text()), utf8(ext1), utf8(ext2));
    if (refusal.empty()) return true;
    platform().message(this, QString::fromStdString(refusal), "Invalid file extension", MessageIcon::exclamation,
                       MessageButtons::ok);
    return false;
}

void MainWindow::RefreshCommandStates()
{
    const int i = GetIndex();
    const bool has_input = i <= 3;
    const bool input_full = has_input && IsFullPath(txbInputFile[i]->text());
    const bool output_full = IsFullPath(txbOutputFile[i]->text());

    bool ok = false;
    if (i == 2 && optBlankList->isChecked()) {
        ok = HasHtmlExtension();
    } else if (i == 2 && optBlankListWithItemNumbers->isChecked()) {
        ok = HasHtmlExtension() && number_read_from(utf8(txbNumberOfItems->text())) > 0;
    } else if (i == 2) {
        ok = input_full && HasHtmlExtension();
    } else if (has_input) {
        ok = input_full && output_full && HasHtmlExtension();
    } else {
        ok = output_full && HasHtmlExtension();
    }
    cmdPerformOperation[i]->setEnabled(ok);

    if (has_input)
        cmdViewInputFile[i]->setEnabled(input_full && (i != 2 || cmdSpecifyInputFile[2]->isEnabled()));
    cmdViewOutputFile[i]->setEnabled(output_full && blnOutputCreated[i] && HasHtmlExtension());

    if (i == 0 || i == 5) {
        const int h = GetHeaderFooterFile();
        cmdViewHeaderFile[h]->setEnabled(IsFullPath(txbCustomHeaderFile[h]->text()));
        cmdViewFooterFile[h]->setEnabled(IsFullPath(txbCustomFooterFile[h]->text()));
    }
    if (i == 5) {
        const bool no_header = trim_spaces(txbCustomHeaderFile[1]->text()).isEmpty();
        lblTitle->setEnabled(no_header);
        txbTitle->setEnabled(no_header);
    }
}

void MainWindow::connect_tool_tabs()
{
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { tab_changed(); });
    for (int i = 0; i < 6; ++i) {
        connect(cmdPerformOperation[i], &QPushButton::clicked, this, [this, i] { PerformOperation(i); });
        connect(cmdSpecifyOutputFile[i], &QPushButton::clicked, this, [this, i] { choose_output_file(i); });
        connect(cmdViewOutputFile[i], &QPushButton::clicked, this, [this, i] { ViewOutputFile(i); });
        connect(cmdQuit[i], &QPushButton::clicked, this, [this, i] { Quit(i); });
        on_enter(txbOutputFile[i], [this, i] {
            if (cmdPerformOperation[i]->isEnabled()) cmdPerformOperation[i]->setFocus();
        });
        connect(txbOutputFile[i], &QLineEdit::textChanged, this, [this, i] {
            if (!blnStartupCompleted) return;
            ResetResult(i);
            RefreshCommandStates();
            focus_if_usable(txbOutputFile[i]);
        });
    }
    for (int i = 0; i < 4; ++i) {
        connect(cmdSpecifyInputFile[i], &QPushButton::clicked, this, [this, i] { choose_input_file(i); });
        connect(cmdViewInputFile[i], &QPushButton::clicked, this, [this, i] { ViewInputFile(i); });
        on_enter(txbInputFile[i], [this, i] { cmdSpecifyOutputFile[i]->setFocus(); });
        connect(txbInputFile[i], &QLineEdit::textChanged, this, [this, i] {
            if (!blnStartupCompleted) return;
            ResetResult(i);
            RefreshCommandStates();
            focus_if_usable(txbInputFile[i]);
        });
    }
    for (int h = 0; h < 2; ++h) {
        connect(cmdSpecifyCustomHeaderFile[h], &QPushButton::clicked, this, [this, h] { choose_header_file(h); });
        connect(cmdSpecifyCustomFooterFile[h], &QPushButton::clicked, this, [this, h] { choose_footer_file(h); });
        connect(cmdViewHeaderFile[h], &QPushButton::clicked, this, [this, h] { ViewHeaderOrFooterFile(h, true); });
        connect(cmdViewFooterFile[h], &QPushButton::clicked, this, [this, h] { ViewHeaderOrFooterFile(h, false); });
        on_enter(txbCustomHeaderFile[h], [this, h] { txbCustomFooterFile[h]->setFocus(); });
        connect(txbCustomHeaderFile[h], &QLineEdit::textChanged, this, [this, h] { header_changed(h); });
        connect(txbCustomFooterFile[h], &QLineEdit::textChanged, this, [this, h] {
            if (!blnStartupCompleted) return;
            ResetResult(-1);
            focus_if_usable(txbCustomFooterFile[h]);
        });
        connect(Clear[h], &QPushButton::clicked, this, [this, h] { clear_fields(h); });
        for (QLineEdit* field : {txbCustomHeaderFile[h], txbCustomFooterFile[h]})
            connect(field, &QLineEdit::editingFinished, this, [field] { set_text(field, trim_spaces(field->text())); });
    }
    on_enter(txbTitle, [this] {
        if (cmdPerformOperation[5]->isEnabled())
            cmdPerformOperation[5]->setFocus();
        else
            cmdSpecifyOutputFile[5]->setFocus();
    });
    connect(txbTitle, &QLineEdit::textChanged, this, [this] {
        ResetResult(-1);
        if (blnStartupCompleted) focus_if_usable(txbTitle);
    });
    for (int s = 0; s < 2; ++s)
        connect(cmdSpecifyBorder[s], &QPushButton::clicked, this, [this, s] { SpecifyTableProperties(s); });
    for (int c = 0; c < 4; ++c) {
        connect(chkUseSpecifiedColors[c], &QCheckBox::clicked, this, [this, c] { UseSpecifiedColorsClicked(c); });
        connect(cmdSpecifyColors[c], &QPushButton::clicked, this, [this, c] { SpecifyColorsClicked(c); });
    }
}

void MainWindow::tab_changed()
{
    if (!SSTab1->isEnabled()) return;
    if (GetIndex() == 2) {
        UpdateListControls();
        if (txbNumberOfItems->isEnabled())
            txbNumberOfItems->setFocus();
        else
            FocusTabStrip();
    } else if (GetIndex() == 4) {
        table_creator->DrawTable();
    } else {
        FocusTabStrip();
    }
    RefreshCommandStates();
}

QString MainWindow::choose_file(FileDialogRequest request, const QString& path_in_field)
{
    const auto existing_folder = [](const QString& path) {
        const QString folder = QString::fromStdString(std::string(folder_of(utf8(trim_spaces(path)))));
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    };
    request.folder = existing_folder(path_in_field);
    if (request.folder.isEmpty()) request.folder = existing_folder(last_chosen_file_);
    if (request.folder.isEmpty()) request.folder = QDir::homePath();
    const QString path = platform().choose_file(this, request);
    if (!path.isEmpty()) last_chosen_file_ = path;
    return path;
}

void MainWindow::choose_input_file(int i)
{
    const QString path =
        choose_file({FileDialogKind::open, "Specify input file", "All files (*)", true}, txbInputFile[i]->text());
    if (!path.isEmpty()) {
        txbInputFile[i]->setText(path);
        ResetResult(i);
        if (const auto html = html_name_for_text_file(utf8(path)))
            txbOutputFile[i]->setText(QString::fromStdString(*html));
    }
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::choose_output_file(int i)
{
    const QString path =
        choose_file({FileDialogKind::save, "Specify output file", ".htm files (*.htm)"}, txbOutputFile[i]->text());
    if (!path.isEmpty()) {
        txbOutputFile[i]->setText(path);
        ResetResult(i);
    }
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::choose_header_file(int h)
{
    const QString path = choose_file({FileDialogKind::open, "Specify custom header file", "All files (*)"},
                                     txbCustomHeaderFile[h]->text());
    if (!path.isEmpty()) txbCustomHeaderFile[h]->setText(path);
    RefreshCommandStates();
    ResetResult(-1);
}

void MainWindow::choose_footer_file(int h)
{
    const QString path = choose_file({FileDialogKind::open, "Specify custom footer file", "All files (*)"},
                                     txbCustomFooterFile[h]->text());
    if (!path.isEmpty()) {
        txbCustomFooterFile[h]->setText(path);
        ResetResult(-1);
    }
    RefreshCommandStates();
    FocusTabStrip();
}

void MainWindow::header_changed(int h)
{
    if (!blnStartupCompleted) return;
    const int c = h == 1 ? 1 : 2;
    // The name is trimmed when the field is left and when it is used, so that
    // a blank inside it can be typed.
    chkUseSpecifiedColors[c]->setEnabled(trim_spaces(txbCustomHeaderFile[h]->text()).isEmpty());
    UseSpecifiedColorsClicked(c);
    ResetResult(-1);
    focus_if_usable(txbCustomHeaderFile[h]);
}

void MainWindow::clear_fields(int k)
{
    if (k == 0) {
        txbTitle->clear();
        txbOutputFile[5]->clear();
        txbCustomHeaderFile[1]->clear();
        txbCustomFooterFile[1]->clear();
        cmdPerformOperation[5]->setEnabled(false);
    } else {
        txbInputFile[0]->clear();
        txbOutputFile[0]->clear();
        txbCustomHeaderFile[0]->clear();
        txbCustomFooterFile[0]->clear();
        cmdPerformOperation[0]->setEnabled(false);
    }
    RefreshCommandStates();
}

} // namespace velmora
