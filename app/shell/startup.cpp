// Start-up, the window title, the remembered file names and shutdown.
#include "shell/main_window.h"

#include "platform/platform.h"
#include "tablecreator/table_creator.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

namespace velmora {

namespace {

// The version text: major and minor version numbers and the digit 7.
QString version_text() { return QString("%1.%2").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR) + "7"; }

void fill(QComboBox* list, const QStringList& items, int selected)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

// The remembered names and the fields they belong to, in the file's order.
std::array<QLineEdit*, 10> remembered_fields(MainWindow& w)
{
    return {w.txbInputFile[0], w.txbOutputFile[0], w.txbInputFile[1], w.txbOutputFile[1], w.txbInputFile[2],
            w.txbOutputFile[2], w.txbInputFile[3], w.txbOutputFile[3], w.txbOutputFile[4], w.txbOutputFile[5]};
}

} // namespace

bool MainWindow::start()
{
    blnStartupCompleted = false;
    const int loaded = program_texts.load(platform().program_folder());
    if (loaded < 1) {
        platform().message(nullptr, program_texts.failure_message(loaded), QString(),
                           MessageIcon::stop, MessageButtons::ok);
        return false;
    }
    setWindowTitle(GetProgramText(11) + " " + version_text());
    conversion_library.set_folder(platform().program_folder());
    show_documentation_links();
    // Names without a folder are taken from the root folder.
    QDir::setCurrent(QDir::rootPath());

    for (QLineEdit* field : txbInputFile) field->clear();
    for (QLineEdit* field : txbOutputFile) field->clear();
    for (QLabel* label : Label2) label->clear();
    lngTextColors.fill(0);
    lngBackgroundColors.fill(0xFFFFFF);
    for (int c = 0; c < 3; ++c) {
        lblTextHex[c]->setText("#000000");
        lblBackgroundHex[c]->setText("#FFFFFF");
        chkUseSpecifiedColors[c]->setChecked(false);
        UseSpecifiedColorsClicked(c);
    }
    view_size_limit = 40;
    settings_path = settings_file_path(platform().application_data_folder(), "Orvane", "velm.usr");
    for (QLineEdit* field : txbCustomHeaderFile) field->clear();
    for (QLineEdit* field : txbCustomFooterFile) field->clear();
    fill_start_values();
    UseSpecifiedColorsClicked(3);
    filler_text = QString::fromUtf8("\xC3\xB1" "a").repeated(8 * 64);

    place_window();
    SSTab1->setCurrentIndex(1);
    SSTab1->setEnabled(true);
    show();
    RestoreFileNames();
    RefreshCommandStates();
    blnStartupCompleted = true;
    return true;
}

void MainWindow::fill_start_values()
{
    fill(cboMarginSpaces, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 4);
    fill(cboTabSpaces, {"1", "2", "3", "4", "5", "6", "7", "8"}, 3);
    optUnorderedList->setChecked(true);
    fill(cboOrderedList, {"unspecified", "1,2,3", "i,ii,iii", "I, II, III", "a,b,c", "A,B,C"}, 1);
    fill(cboUnorderedList, {"unspecified", "disc", "circle", "square"}, 1);
    optReadListData->setChecked(true);
    read_list_items_chosen();
    UpdateListControls();
    txbNumberOfItems->clear();
    txbStartNumber->setText("1");
    fill(cboItemSeparator,
         {"End-of-line (CR/LF)", "Blank line", "Initial numeral (e.g. 12.)", "Initial asterisk (*)"}, 0);
    cboSeparatorChar->clear();
    for (const auto& [text, code] : {std::pair{"comma (44)", 44}, {"semicolon (59)", 59}, {"space (32)", 32},
                                     {"tab (9)", 9}})
        cboSeparatorChar->addItem(text, code);
    cboSeparatorChar->setCurrentIndex(0);
    QStringList paddings;
    for (int n = 0; n <= 12; ++n) paddings << QString::number(n);
    fill(cboPaddingSpaces, paddings, 2);
    for (QCheckBox* box : {chkAddHTMLWrapper2, chkCenterList, chkAddHTMLWrapper3, chkCenterText3, chkCenterTable3,
                           table_creator->chkAddHTMLWrapper4, table_creator->chkCenterTable4,
                           table_creator->chkAddPlaceMarkers})
        box->setChecked(false);
    chkUseSpecifiedColors[3]->setChecked(false);
    for (int s = 0; s < 2; ++s) {
        intTableWidth[s] = -1;
        intTableWidthInPixels[s] = 1;
        intTableBorder[s] = 1;
        intTableCellPadding[s] = 4;
        intTableCellSpacing[s] = 4;
    }
    table_creator->InitTableCreator();
}

void MainWindow::place_window()
{
    adjustSize();
    const QRect screen = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->availableGeometry()
                                                                   : QRect(0, 0, 1024, 768);
    // 450 twips below the top of the screen, centred across it.
    move(screen.left() + (screen.width() - frameGeometry().width()) / 2, screen.top() + 30);
}

void MainWindow::RestoreFileNames()
{
    const std::array<QLineEdit*, 10> fields = remembered_fields(*this);
    for (QLineEdit* field : fields) field->clear();
    const RememberedFileNames names = read_file_names(settings_path);
    for (std::size_t k = 0; k < fields.size(); ++k) fields[k]->setText(names[k]);
    RefreshCommandStates();
}

void MainWindow::SaveFileNames()
{
    const std::array<QLineEdit*, 10> fields = remembered_fields(*this);
    RememberedFileNames names;
    for (std::size_t k = 0; k < fields.size(); ++k) names[k] = fields[k]->text();
    write_file_names(settings_path, names);
}

void MainWindow::Quit(int tab)
{
    if (tab == 5 && platform().message(this, "Really quit?", "Quit", MessageIcon::none, MessageButtons::yes_no) !=
                        MessageAnswer::yes)
        return;
    SaveFileNames();
    quitting_ = true;
    close();
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!quitting_ && blnStartupCompleted) {
        SaveFileNames();
        quitting_ = true;
        QApplication::quit();
    }
    event->accept();
}

} // namespace velmora
