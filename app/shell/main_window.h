// frmMain: the main window with the six tool tabs. It builds the widgets and
// owns the program's state; the behaviour of each part lives in its own
// source file (start-up, tool tabs, action dispatch, front-ends, colours).
#pragma once

#include "frontends/conversion_library.h"
#include "platform/platform.h"
#include "shell/program_text_store.h"
#include "shell/settings_file.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velmora {

class ColourSample;
class LinkLabel;
class SpecifyBorderDialog;
class SpecifyColorsDialog;
class TableCreator;
class ViewerWindow;
class ViewPrompt;

// The address of the user guide of a tab: on the documentation host when
// there is one, else the page installed beside the program.
QString documentation_address(int tab, const QString& host, const QString& program_folder);

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: loads the program texts (on failure shows why and returns
    // false), sets the title and every start value, places the window, shows
    // it and restores the remembered file names.
    bool start();

    // --- Start-up, settings and shutdown ---------------------------------
    bool blnStartupCompleted = false;
    QString settings_path;
    QString filler_text;      // for PurgeOutputFile
    int view_size_limit = 0;  // in units of 1024 bytes
    ProgramTextStore program_texts;
    QString GetProgramText(int n) const { return program_texts.text(n, blnStartupCompleted); }
    void RestoreFileNames();
    void SaveFileNames();
    void Quit(int tab);

    // --- Tool tabs and file fields ---------------------------------------
    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, 4> txbInputFile{};
    std::array<QPushButton*, 4> cmdSpecifyInputFile{};
    std::array<QPushButton*, 4> cmdViewInputFile{};
    std::array<QLineEdit*, 6> txbOutputFile{};
    std::array<QPushButton*, 6> cmdSpecifyOutputFile{};
    std::array<QPushButton*, 6> cmdViewOutputFile{};
    std::array<QPushButton*, 6> cmdPerformOperation{};
    std::array<QLabel*, 6> Label2{};
    std::array<bool, 6> blnOutputCreated{};
    std::array<QPushButton*, 6> cmdQuit{};
    std::array<QLineEdit*, 2> txbCustomHeaderFile{};
    std::array<QLineEdit*, 2> txbCustomFooterFile{};
    std::array<QPushButton*, 2> cmdSpecifyCustomHeaderFile{};
    std::array<QPushButton*, 2> cmdSpecifyCustomFooterFile{};
    std::array<QPushButton*, 2> cmdViewHeaderFile{};
    std::array<QPushButton*, 2> cmdViewFooterFile{};
    std::array<QPushButton*, 2> Clear{};
    QLabel* lblTitle = nullptr;
    QLineEdit* txbTitle = nullptr;

    int GetIndex() const;
    int GetHeaderFooterFile() const;
    void ResetResult(int i);
    void FocusTabStrip();
    void RefreshCommandStates();
    bool IsFullPath(const QString& text) const;
    bool HasHtmlExtension() const;
    bool CheckFileExtension(const QString& kind, int i, const QString& ext1, const QString& ext2);
    // Shows a file dialog starting in the folder of the path a field holds,
    // else where the last dialog was left, else the home folder.
    QString choose_file(FileDialogRequest request, const QString& path_in_field);

    // --- Colour sets -----------------------------------------------------
    std::array<QCheckBox*, 4> chkUseSpecifiedColors{};
    std::array<QPushButton*, 4> cmdSpecifyColors{};
    std::array<QLabel*, 3> lblTextColor{};
    std::array<QLabel*, 3> lblTextHex{};
    std::array<QLabel*, 3> lblBackgroundColor{};
    std::array<QLabel*, 3> lblBackgroundHex{};
    std::array<int, 4> lngTextColors{};
    std::array<int, 4> lngBackgroundColors{};
    ColourSample* picSample = nullptr;
    SpecifyColorsDialog* frmSpecifyColors = nullptr;  // made on first use
    void UseSpecifiedColorsClicked(int c);
    void SpecifyColorsClicked(int c);
    void DrawColorSample();

    // --- Options of the Code, List, Table and Table Creator tools ---------
    QComboBox* cboMarginSpaces = nullptr;
    QComboBox* cboTabSpaces = nullptr;
    QLabel* lblMarginSpaces2 = nullptr;
    QLabel* lblTabSpaces2 = nullptr;
    QRadioButton* optOrderedList = nullptr;
    QRadioButton* optUnorderedList = nullptr;
    QComboBox* cboOrderedList = nullptr;
    QComboBox* cboUnorderedList = nullptr;
    QRadioButton* optReadListData = nullptr;
    QRadioButton* optBlankListWithItemNumbers = nullptr;
    QRadioButton* optBlankList = nullptr;
    QLabel* lblItemSeparator = nullptr;
    QComboBox* cboItemSeparator = nullptr;
    QLabel* lblNumberOfItems = nullptr;
    QLineEdit* txbNumberOfItems = nullptr;
    QLabel* lblStartNumber = nullptr;
    QLineEdit* txbStartNumber = nullptr;
    QCheckBox* chkAddHTMLWrapper2 = nullptr;
    QCheckBox* chkCenterList = nullptr;
    QComboBox* cboSeparatorChar = nullptr;
    QComboBox* cboPaddingSpaces = nullptr;
    QCheckBox* chkAddHTMLWrapper3 = nullptr;
    QCheckBox* chkCenterText3 = nullptr;
    QCheckBox* chkCenterTable3 = nullptr;
    std::array<QPushButton*, 2> cmdSpecifyBorder{};
    // Table layout sets: 0 Data to Table, 1 Table Creator.
    std::array<int, 2> intTableWidth{};
    std::array<int, 2> intTableWidthInPixels{};
    std::array<int, 2> intTableBorder{};
    std::array<int, 2> intTableCellPadding{};
    std::array<int, 2> intTableCellSpacing{};
    SpecifyBorderDialog* frmSpecifyBorderEtc = nullptr;  // made on first use
    void SpecifyTableProperties(int s);

    // --- Table Creator: its design, grid, dialogs and controls -------------
    std::unique_ptr<TableCreator> table_creator;

    // --- Documentation links -----------------------------------------------
    std::array<QLabel*, 5> lblUserGuide{};
    std::array<LinkLabel*, 6> lblDocumentation{};
    void LaunchBrowser(const QString& address);
    bool OpenWithShell(const QString& path, bool report);

    // --- Viewing files ------------------------------------------------------
    ViewerWindow* frmView = nullptr;     // made on first use
    ViewPrompt* frmHowToView = nullptr;  // made on first use
    qint64 lngInputFileSize = 0;
    qint64 lngOutputFileSize = 0;
    void ViewInputFile(int i);
    void ViewOutputFile(int i);
    void ViewHeaderOrFooterFile(int h, bool header);
    int CheckInputFileSize(int i);
    int CheckOutputFileSize(int i);

    // --- Action dispatch and front-ends -----------------------------------
    void PerformOperation(int i);
    void PurgeOutputFile(int i);
    void CreateTemplate(int i);
    void ConvertTextToHtml(int i);
    void ConvertCodeToHtml(int i);
    void CreateListHtml(int i);
    void ConvertDataToTable(int i);
    void UpdateListControls();
    ConversionLibrary conversion_library;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window (main_window.cpp).
    QWidget* build_template_tab();
    QWidget* build_text_tab();
    QWidget* build_code_tab();
    QWidget* build_list_tab();
    QWidget* build_table_tab();
    QWidget* build_table_creator_tab();
    QWidget* build_file_fields(int tool, bool with_input);
    QWidget* build_header_footer_fields(int h);
    QWidget* build_colour_set(int c);
    QWidget* build_action_row(int tool, int tab, int clear);

    // Start-up steps (startup.cpp, documentation_links.cpp).
    void fill_start_values();
    void show_documentation_links();
    void place_window();

    // Reactions of the tool tabs (tool_tabs.cpp) and of the tools' options
    // (option_controls.cpp).
    void connect_tool_tabs();
    void connect_option_controls();
    void read_list_items_chosen();
    void blank_list_chosen();
    void choose_input_file(int i);
    void choose_output_file(int i);
    void choose_header_file(int h);
    void choose_footer_file(int h);
    void header_changed(int h);
    void clear_fields(int k);
    void tab_changed();

    // Viewing (view_commands.cpp).
    int check_file_size(const QLineEdit* field, qint64& size);
    // Shows the file named as typed in the viewer, or says it is missing.
    void show_in_viewer(const QString& name, const QString& missing_message, const QString& caption);
    // Set while Quit ends the program, so that closing the window does not
    // run Quit once more.
    bool quitting_ = false;
    // The last file chosen in a file dialog; the next one starts in its
    // folder.
    QString last_chosen_file_;
};

} // namespace velmora
