// A tool's tab page: the base of the six. It owns the page's controls: the
// file fields, the action row and the result line that every tool has, and
// what the tool adds (options, header and footer fields, colours, the Table
// Creator's grid). Each tool says what it needs before a run, which of its
// controls are remembered, and runs: the library call, its questions and its
// result line. The window keeps what all runs share: the checks of the
// folders and the overwrite question before a run, viewing after it.
#pragma once

#include "common/tools.h"
#include "frontends/tool_controls.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace velmora {

class PageHost;

// What tells one tool's page from another's.
struct ToolFacts {
    Tool tool;
    const char* tab_name;       // with its mnemonic
    const char* action_caption; // the action button's
    // The file chooser's filter that fits the tool's input, after "All
    // files"; empty for the tools that read no input file.
    const char* input_filter = "";
    const char* output_tip = ""; // the Specify output file button's tool tip
    const char* action_tip = ""; // the action button's, while it is enabled
};

// A control whose state the settings file keeps, and its name there.
struct RememberedControl {
    const char* name;
    QWidget* control;
};

class ToolPage : public QObject {
public:
    ToolPage(const ToolFacts& facts, PageHost& host);

    Tool tool() const { return facts_.tool; }
    // The tool's name in the settings file.
    QString tool_name() const;
    const char* tab_name() const { return facts_.tab_name; }
    // The page, built on the first call.
    QWidget* page();
    // The controls every tool has.
    const ToolControls& controls() const { return controls_; }

    // Whether this run reads the input file.
    virtual bool reads_input() const { return reads_input_file(tool()); }
    // Whether an input that is an HTML page is refused (program code may be
    // HTML: its page shows the code).
    virtual bool refuses_page_input() const { return true; }
    // The page's header and footer fields; none but on the page tools.
    virtual const HeaderFooterControls* header_footer() const { return nullptr; }
    // What keeps the action button disabled; empty when nothing does.
    virtual QString missing_for_run() const;
    // The run, once the window's checks passed: the library call, its
    // questions and its result line.
    virtual void run() = 0;

    // Enables the page's buttons as its fields allow.
    virtual void refresh_states();
    // The tab was chosen.
    virtual void shown();
    // The options' start values.
    virtual void fill_start_values() {}
    // The controls whose state velm877.conf keeps, by their names in the
    // tool's part of it; restored() runs the reactions the restoring
    // skipped.
    virtual std::vector<RememberedControl> remembered_controls() const { return {}; }
    virtual void restored() {}

    // The result line and whether the last run created the output file.
    void show_outcome(const QString& caption, bool created);
    void reset_result();
    bool output_created() const { return controls_.blnOutputCreated; }
    // The user guide link.
    void set_guide(const QString& address, const QString& shown);
    // The input and output fields take the remembered names; the output
    // goes on following an input whose name it has.
    void restore_file_names(const QString& input, const QString& output);

protected:
    // The page's part above the file fields; none on most.
    virtual QWidget* build_heading() { return nullptr; }
    // The page's parts between the file fields and the action row.
    virtual std::vector<QWidget*> build_options() { return {}; }
    // A button after the action button ("Clear all text boxes").
    virtual QWidget* extra_action_button() { return nullptr; }
    // The whole page: the file fields, the options and the action row.
    virtual QWidget* build();
    QWidget* build_file_fields();
    QWidget* build_action_row();

    PageHost& host_;
    ToolControls controls_;

private:
    void connect_file_fields();
    void choose_input_file();
    void choose_output_file();
    void take_input_file(const QString& path);
    void take_output_file(const QString& path);
    void input_changed();

    ToolFacts facts_;
    QWidget* page_ = nullptr;
};

// The six pages, by their tools.
using ToolPages = PerTool<std::unique_ptr<ToolPage>>;

// Sets a field's text only when it differs, so that its change reaction
// runs only for a real change.
void set_text(QLineEdit* field, const QString& text);
// Gives the widget the focus when it can take it.
void focus_if_usable(QWidget* widget);
// Runs action when Enter is pressed in the field; the key inserts nothing.
template <class Action>
void on_enter(QLineEdit* field, Action action)
{
    QObject::connect(field, &QLineEdit::returnPressed, field, action);
}

} // namespace velmora
