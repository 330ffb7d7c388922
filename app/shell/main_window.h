// frmMain: the main window with the six tool tabs. It builds the shared
// widgets, owns the program's state and the subsystems with state of their
// own (the colour sets, the table layout sets, the Table Creator), and wires
// them; the behaviour of each part lives in its own source file.
#pragma once

#include "colours/colour_sets.h"
#include "frontends/conversion_library.h"
#include "frontends/option_controls.h"
#include "platform/platform.h"
#include "shell/button_keys.h"
#include "shell/keyboard_return.h"
#include "shell/program_text_store.h"
#include "shell/settings_file.h"
#include "shell/tool_controls.h"
#include "shell/tools.h"
#include "shell/window_settings.h"
#include "tablecreator/table_creator_window.h"
#include "tablecreator/table_layout_sets.h"
#include "viewing/view_answer.h"

#include <QMainWindow>
#include <QMap>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace velmora {

class FileField;
class TableCreator;
class ViewerWindow;
class ViewPrompt;

// The address of the user guide of a tool: on the documentation host when
// there is one, else the page installed beside the program.
QString documentation_address(Tool tool, const QString& host, const QString& program_folder);

class MainWindow : public QMainWindow, private TableCreatorWindow {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: loads the program texts (on failure shows why and returns
    // false), sets the title and every start value, places the window, shows
    // it and restores the remembered file names.
    bool start();
    // Shows the Table Creator with the design of a table file (velm877 FILE).
    void open_table_file(const QString& path);

    // Program text n.
    QString GetProgramText(int n) const { return program_texts.text(n, blnStartupCompleted); }

    // What a tool's buttons run: the action button, and the View buttons
    // with their checks of the file fields. After a run the output is shown
    // as the view prompt's kept answer says, without asking.
    void perform_operation(Tool tool);
    void view_input_file(Tool tool);
    void view_output_file(Tool tool, bool after_run = false);
    void view_header_or_footer_file(HeaderSet set, bool header);
    // Enables the buttons of the tab shown as its fields allow.
    void RefreshCommandStates();

    // Whether the tool's last run created its output file.
    bool output_created(Tool tool) const { return tools_[tool].blnOutputCreated; }

    // The subsystems whose state no control shows whole.
    ColourSets& colour_sets() { return colour_sets_; }
    TableLayoutSets& table_layouts() { return table_layouts_; }
    TableCreator& table_creator() { return *table_creator_; }

    // The settings files velm.usr and velm877.conf; both are written a
    // moment after a change of what they keep.
    const QString& settings_file() const { return settings_path; }
    QString window_settings_file() const;

protected:
    // Coming back to the window, the View buttons follow the files that
    // appeared or went meanwhile.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the Table Creator needs of the window.
    ColourChoice table_colours() const override;
    void set_table_colours(const ColourChoice& colours) override;
    TableLayout table_layout() const override;
    void set_table_layout(const TableLayout& layout) override;
    QString output_file() const override;
    void set_output_file(const QString& path) override;
    void show_result(const std::string& caption, bool created) override;
    void show_note(const QString& text) override;
    void clear_result() override { reset_current_result(); }
    void show_design_name(const QString& file_name, bool changed) override;
    bool startup_completed() const override { return blnStartupCompleted; }
    QWidget* window_widget() override { return this; }
    bool window_visible() const override { return isVisible(); }
    void focus_tab_strip() override { FocusTabStrip(); }
    QString choose_file(FileDialogRequest request, const QString& path_in_field) override;
    SpecifyColorsDialog& colour_chooser() override;

    // Building the window (main_window.cpp).
    QWidget* build_template_tab();
    QWidget* build_text_tab();
    QWidget* build_code_tab();
    QWidget* build_list_tab();
    QWidget* build_table_tab();
    QWidget* build_table_creator_tab();
    QWidget* build_file_fields(Tool tool);
    QWidget* build_header_footer_fields(HeaderSet set);
    QWidget* build_action_row(Tool tool);

    // Start-up, the remembered file names and shutdown (startup.cpp).
    void fill_start_values();
    void place_window();
    void RestoreFileNames();
    void SaveFileNames();
    // Whether the program may end now: asks at most one question, the save
    // question of a changed table design or, on the Table Creator's tab,
    // "Really quit?" unless the user chose not to be asked again. The Quit
    // buttons and closing the window ask the same.
    bool may_quit();
    void Quit();
    std::array<QLineEdit*, 10> remembered_fields() const;

    // What velm877.conf keeps, and writing both settings files a moment
    // after a change (remembered_state.cpp).
    WindowSettings remembered_state() const;
    void restore_state(const WindowSettings& settings);
    void restore_options(const QMap<QString, QString>& controls);
    std::vector<QWidget*> remembered_controls() const;
    void watch_for_changes();
    void schedule_save();
    void save_settings();

    // The tool tabs and their file fields (tool_tabs.cpp).
    Tool GetIndex() const;
    HeaderSet GetHeaderFooterFile() const;
    void ResetResult(Tool tool);
    void reset_current_result();
    void FocusTabStrip();
    bool IsFullPath(const QString& text) const;
    bool HasHtmlExtension() const;
    bool CheckFileExtension(const QString& kind, Tool tool, const QString& ext1, const QString& ext2);
    // Refuses an input that is an HTML page already, with a message.
    bool input_is_convertible(Tool tool);
    // What keeps the tool's action button disabled; empty when nothing does.
    QString missing_for_run(Tool tool) const;
    void connect_tool_tabs();
    void connect_file_field(FileField* field, std::function<void(const QString&)> take);
    // A file dialog starting in the folder of path_in_field, else in the
    // one the chooser was left in, else in first_folder, or when that is
    // empty in the one any chooser was left in last, or the home folder.
    QString choose_file(FileDialogRequest request, const QString& path_in_field, const QString& chooser,
                        const QString& first_folder = {});
    void choose_input_file(Tool tool);
    void choose_output_file(Tool tool);
    void choose_header_file(HeaderSet set);
    void choose_footer_file(HeaderSet set);
    // A file chosen or dropped for a field.
    void take_input_file(Tool tool, const QString& path);
    void take_output_file(Tool tool, const QString& path);
    void input_changed(Tool tool);
    void header_changed(HeaderSet set);
    void clear_fields(HeaderSet set);
    void tab_changed();

    // The options of the Code, List and Table tabs (option_controls.cpp).
    void connect_option_controls();
    // "space" or "spaces" after the Code to HTML tab's two lists.
    void show_space_units();
    // Enables the Data to List controls of the item source chosen.
    void apply_item_source();
    void read_list_items_chosen();
    void blank_list_chosen();
    void UpdateListControls();

    // The action dispatch and the front-ends (action_dispatch.cpp,
    // page_frontends.cpp, tool_frontends.cpp).
    // Puts the full names of the files the run uses into its fields.
    void complete_file_names(Tool tool, bool reads_input);
    // Whether the folder of a file exists, or was made at the user's wish.
    bool input_folder_exists(const QString& path);
    bool output_folder_ready(const QString& path);
    // Whether the output names the input, header or footer file of the run,
    // with a message.
    bool output_is_a_source(Tool tool, bool reads_input);
    void PurgeOutputFile(Tool tool);
    void CreateTemplate();
    void ConvertTextToHtml();
    void ConvertCodeToHtml();
    void CreateListHtml();
    void ConvertDataToTable();
    // The result line and output-created flag of a tool's run.
    void show_outcome(Tool tool, const QString& caption, bool created);

    // Viewing files (view_commands.cpp).
    int CheckInputFileSize(Tool tool);
    int CheckOutputFileSize(Tool tool);
    int check_file_size(const QLineEdit* field, qint64& size);
    // How to view an output file: the kept answer after a run when it can
    // be followed, else the view prompt's; none when it was closed.
    std::optional<ViewAnswer> how_to_view(const QString& name, bool after_run);
    bool OpenWithShell(const QString& path, bool report);
    // Shows the file in the viewer, or says that the kind's file ("input",
    // "header") is missing, naming it.
    void show_in_viewer(const QString& name, const QString& kind, const QString& caption);

    // The user guide links (documentation_links.cpp).
    void show_documentation_links();
    void LaunchBrowser(const QString& address);

    // Start-up, settings and shutdown.
    bool blnStartupCompleted = false;
    QString settings_path;
    QString filler_text;      // for PurgeOutputFile
    int view_size_limit = 0;  // in units of 1024 bytes
    ProgramTextStore program_texts;
    ConversionLibrary conversion_library;
    // Set while Quit ends the program, so that closing the window does not
    // run Quit once more.
    bool quitting_ = false;
    // Cleared by "Don't ask again" under "Really quit?".
    bool ask_before_quit_ = true;
    // The folder each file chooser was left in, by the chooser's name, and
    // under "last" the folder of the last file chosen in any.
    QMap<QString, QString> chooser_folders_;
    // The view prompt's answer kept for the runs to come.
    std::optional<ViewAnswer> kept_view_answer_;
    // Writes the settings files a moment after the last change.
    QTimer save_timer_;
    EnterPressesButtons enter_presses_buttons_;
    KeyboardReturn keyboard_return_;
    qint64 lngInputFileSize = 0;
    qint64 lngOutputFileSize = 0;

    // The controls.
    QTabWidget* SSTab1 = nullptr;
    // The Table Creator's tab name, before its design's file name.
    QString table_creator_tab_name_;
    PerTool<ToolControls> tools_;
    PerHeaderSet<HeaderFooterControls> headers_;
    QLabel* lblTitle = nullptr;
    QLineEdit* txbTitle = nullptr;
    CodeOptionControls code_options_;
    ListOptionControls list_options_;
    TableOptionControls table_options_;

    // The subsystems, and the dialogs made on first use.
    ColourSets colour_sets_;
    TableLayoutSets table_layouts_;
    std::unique_ptr<TableCreator> table_creator_;
    ViewerWindow* frmView = nullptr;
    ViewPrompt* frmHowToView = nullptr;
};

} // namespace velmora
