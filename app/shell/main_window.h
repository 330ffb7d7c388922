// frmMain: the main window with the six tool tabs. It holds the tool pages
// (frontends/), the services they share (the colour sets, the table layout
// sets, the conversion library, the file choosers' folders), the checks
// every run shares, viewing (ViewCommands) and the settings files; the
// behaviour of each part lives in its own source file.
#pragma once

#include "colours/colour_sets.h"
#include "common/button_keys.h"
#include "common/program_text_store.h"
#include "common/tools.h"
#include "frontends/conversion_library.h"
#include "frontends/page_host.h"
#include "frontends/tool_page.h"
#include "shell/keyboard_return.h"
#include "shell/window_settings.h"
#include "tablecreator/table_layout_sets.h"

#include <QMainWindow>
#include <QMap>
#include <QTimer>

#include <memory>

class QTabWidget;

namespace velmora {

class TableCreator;
class TableCreatorPage;
class ViewCommands;

class MainWindow : public QMainWindow, private PageHost {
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

    // What a tool's buttons run: the action button (the shared checks, the
    // overwrite question, the tool's run, then the output shown), and the
    // View buttons.
    void perform_operation(Tool tool);
    void view_input_file(Tool tool);
    void view_output_file(Tool tool, bool after_run = false);
    void view_header_or_footer_file(HeaderSet set, bool header);
    // Enables the buttons of the tab shown as its fields allow.
    void refresh_command_states() override;

    // Whether the tool's last run created its output file.
    bool output_created(Tool tool) const { return pages_[tool]->output_created(); }

    // The subsystems whose state no control shows whole.
    ColourSets& colour_sets() override { return colour_sets_; }
    TableLayoutSets& table_layouts() override { return table_layouts_; }
    TableCreator& table_creator();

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
    // What the tool pages need of the window (tool_tabs.cpp).
    bool startup_completed() const override { return blnStartupCompleted; }
    QWidget* window_widget() override { return this; }
    bool window_visible() const override { return isVisible(); }
    void focus_tab_strip() override;
    void reset_current_result() override;
    void schedule_save() override;
    QString choose_file(FileDialogRequest request, const QString& path_in_field, const QString& chooser,
                        const QString& first_folder = {}) override;
    void open_guide(const QString& address) override;
    void set_tab_text(const QWidget* page, const QString& text) override;
    ConversionLibrary& conversion_library() override { return conversion_library_; }

    // The tabs (tool_tabs.cpp).
    ToolPage& current_page() const;
    void connect_tool_tabs();
    void tab_changed();

    // Start-up, the remembered file names and shutdown (startup.cpp).
    // Whether the program may end now: asks at most one question, the save
    // question of a changed table design or, on the Table Creator's tab,
    // "Really quit?" unless the user chose not to be asked again. The Quit
    // buttons and closing the window ask the same.
    bool may_quit();
    void Quit();

    // What velm877.conf keeps, and writing both settings files a moment
    // after a change (remembered_state.cpp).
    WindowSettings remembered_state() const;
    void restore_state(const WindowSettings& settings);
    void watch_for_changes();
    void save_settings();

    bool blnStartupCompleted = false;
    // Set while Quit ends the program, so that closing the window does not
    // run Quit once more.
    bool quitting_ = false;
    // Cleared by "Don't ask again" under "Really quit?".
    bool ask_before_quit_ = true;
    QString settings_path;
    ProgramTextStore program_texts;
    ConversionLibrary conversion_library_;
    // The folder each file chooser was left in, by the chooser's name, and
    // under "last" the folder of the last file chosen in any.
    QMap<QString, QString> chooser_folders_;
    // Writes the settings files a moment after the last change.
    QTimer save_timer_;
    EnterPressesButtons enter_presses_buttons_;
    KeyboardReturn keyboard_return_;

    ColourSets colour_sets_;
    TableLayoutSets table_layouts_;
    QTabWidget* SSTab1 = nullptr;
    ToolPages pages_;
    TableCreatorPage* table_page_ = nullptr;
    std::unique_ptr<ViewCommands> view_commands_;
};

} // namespace velmora
