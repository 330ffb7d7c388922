/*
 * Builds a tool's tab page when it is first asked for, and keeps the buttons, the result line and
 * the output name in step with what is typed, dropped or chosen. A new file name goes into its
 * field, the field's signal clears the old result, and the host is then asked to refresh the
 * command states. Until the host reports its startup completed, the textChanged reactions do
 * nothing, so names can be put into the fields quietly. The controls exist only after page() has
 * been called, and the methods that use them rely on that.
 */
#include "frontends/tool_page.h"

#include "common/file_names.h"
#include "common/link_label.h"
#include "frontends/page_host.h"
#include "frontends/page_parts.h"
#include "text/path_rules.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Judges the name as it reads after expansion; the text in the field itself is left as typed.
bool is_full(const QString& typed) { return is_full_path(expanded_path(typed).toUtf8().toStdString()); }

} // namespace

void set_text(QLineEdit* field, const QString& text)
{
    if (field->text() != text) field->setText(text);
}

void focus_if_usable(QWidget* widget)
{
    // isVisible() is also false while the widget's tab is hidden, so a field changed on another
    // tab does not pull the focus away from the current one.
    if (widget->isVisible() && widget->isEnabled()) widget->setFocus();
}

// The facts are copied, but the host is only referred to and must outlive the page. No widget is
// made here: build() calls virtual functions, and those of a derived class cannot be reached from
// this constructor.
ToolPage::ToolPage(const ToolFacts& facts, PageHost& host) : host_(host), facts_(facts) {}

QString ToolPage::tool_name() const
{
    const std::string_view name = name_of(tool());
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QWidget* ToolPage::page()
{
    // build() can be overridden, so the connecting is done here, after whichever version ran. It
    // must by then have made the output field and its buttons. The widget comes without a parent
    // and passes to the one it is later placed in.
    if (page_ == nullptr) {
        page_ = build();
        connect_file_fields();
    }
    return page_;
}

QWidget* ToolPage::build()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    if (QWidget* heading = build_heading()) layout->addWidget(heading);
    layout->addWidget(build_file_fields());
    for (QWidget* part : build_options()) layout->addWidget(part);
    layout->addWidget(build_action_row());
    // The stretch takes the spare height, which keeps the parts together at the top of a tall
    // window.
    layout->addStretch(1);
    return page;
}

QWidget* ToolPage::build_file_fields()
{
    ToolControls& t = controls_;
    auto* box = new QGroupBox("Files");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    // The kind of tool decides whether the input field exists at all. reads_input() can differ
    // from run to run and decides only whether the field counts. Without the field these pointers
    // stay null, so code shared by the tools tests them first.
    if (reads_input_file(tool())) {
        t.txbInputFile = file_field("txbInputFile", tool());
        t.cmdSpecifyInputFile = button("&Specify input file", "cmdSpecifyInputFile", tool());
        t.cmdViewInputFile = button("&View input file", "cmdViewInputFile", tool());
        add_row(grid, "&Input file:", t.txbInputFile, {t.cmdSpecifyInputFile, t.cmdViewInputFile});
    }
    t.txbOutputFile = file_field("txbOutputFile", tool());
    t.cmdSpecifyOutputFile = button("S&pecify output file", "cmdSpecifyOutputFile", tool(), facts_.output_tip);
    t.cmdViewOutputFile = button("Vie&w output file", "cmdViewOutputFile", tool());
    add_row(grid, "&Output file:", t.txbOutputFile, {t.cmdSpecifyOutputFile, t.cmdViewOutputFile});
    // The action and view buttons are enabled only once their fields allow.
    for (QPushButton* b : {t.cmdViewOutputFile, t.cmdViewInputFile})
        if (b != nullptr) b->setEnabled(false);
    return box;
}

QWidget* ToolPage::build_action_row()
{
    ToolControls& t = controls_;
    const int tab = tab_of(tool());
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    // Kept with the controls because refresh_states() replaces the button's tip while something is
    // missing and needs this text to put it back.
    t.action_tip = facts_.action_tip;
    t.cmdPerformOperation = button(facts_.action_caption, "cmdPerformOperation", tool(), t.action_tip);
    t.cmdPerformOperation->setDefault(true);
    t.cmdPerformOperation->setEnabled(false);
    buttons->addWidget(t.cmdPerformOperation);
    if (QWidget* extra = extra_action_button()) buttons->addWidget(extra);
    buttons->addStretch(1);
    t.cmdQuit = button("&Quit", "cmdQuit", tab);
    buttons->addWidget(t.cmdQuit);
    layout->addLayout(buttons);

    auto* guide = new QHBoxLayout;
    if (tool() != Tool::table_creator) {
        t.lblUserGuide = named(new QLabel("User guide:"), "lblUserGuide", tab);
        guide->addWidget(t.lblUserGuide);
    }
    t.lblDocumentation = named(new LinkLabel, "lblDocumentation", tab);
    // The address is read at the click, so a later set_guide() takes effect without connecting
    // again.
    t.lblDocumentation->clicked = [this] { host_.open_guide(controls_.lblDocumentation->address()); };
    guide->addWidget(t.lblDocumentation);
    guide->addStretch(1);

    t.Label2 = named(new QLabel, "Label2", tool());
    // Results quote file contents and names: "<HTML>" is shown, not obeyed.
    t.Label2->setTextFormat(Qt::PlainText);
    QFont bold = t.Label2->font();
    bold.setBold(true);
    t.Label2->setFont(bold);
    t.Label2->setWordWrap(true);
    // Two lines are kept for the result, so that nothing below it moves when
    // a result appears or is cleared.
    t.Label2->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    t.Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(t.Label2);
    layout->addSpacing(8);
    layout->addLayout(guide);
    return row;
}

void ToolPage::connect_file_fields()
{
    // The two Enter reactions capture t by value, which copies the whole struct. The copied
    // pointers still lead to the live controls, but a flag read through the copy would be out of
    // date; reactions that use flags go through this instead.
    const ToolControls& t = controls_;
    connect(t.cmdSpecifyOutputFile, &QPushButton::clicked, this, [this] { choose_output_file(); });
    on_enter(t.txbOutputFile, [t] {
        // Enter only moves the focus to the action button; a second key press is needed to start
        // the run.
        if (t.cmdPerformOperation->isEnabled()) t.cmdPerformOperation->setFocus();
    });
    connect(t.txbOutputFile, &QLineEdit::textChanged, this, [this] {
        if (!host_.startup_completed()) return;
        reset_result();
        host_.refresh_command_states();
        focus_if_usable(controls_.txbOutputFile);
    });
    // A name the user gives the output stays until the field is emptied.
    connect(t.txbOutputFile, &QLineEdit::textEdited, this,
            [this](const QString& text) { controls_.output_follows_input = text.isEmpty(); });
    // setText() emits no textChanged when the dropped name equals the text already there, so the
    // result is cleared and the states are refreshed explicitly.
    t.txbOutputFile->dropped = [this](const QString& path) {
        take_output_file(path);
        host_.refresh_command_states();
    };
    if (t.txbInputFile == nullptr) return;
    connect(t.cmdSpecifyInputFile, &QPushButton::clicked, this, [this] { choose_input_file(); });
    on_enter(t.txbInputFile, [t] { t.cmdSpecifyOutputFile->setFocus(); });
    connect(t.txbInputFile, &QLineEdit::textChanged, this, [this] { input_changed(); });
    t.txbInputFile->dropped = [this](const QString& path) {
        take_input_file(path);
        host_.refresh_command_states();
    };
}

void ToolPage::take_input_file(const QString& path)
{
    // After startup a different name sets off input_changed() at once, which may also rename the
    // output.
    controls_.txbInputFile->setText(path);
    reset_result();
}

void ToolPage::take_output_file(const QString& path)
{
    controls_.txbOutputFile->setText(completed_output_name(path));
    // setText() emits textChanged but not textEdited, so the reaction that stops the following for
    // typed names does not run and the flag is cleared by hand.
    controls_.output_follows_input = false;
    reset_result();
}

void ToolPage::choose_input_file()
{
    // All files first: a README or a Makefile has no extension for a filter
    // to match.
    const QString path = host_.choose_file(
        {FileDialogKind::open, "Specify input file", QString("All files (*);;") + facts_.input_filter, true},
        controls_.txbInputFile->text(), "input_" + tool_name());
    // A cancelled dialog gives an empty path and leaves the field, the result and the output name
    // as they were.
    if (!path.isEmpty()) take_input_file(path);
    host_.refresh_command_states();
    host_.focus_tab_strip();
}

void ToolPage::choose_output_file()
{
    FileDialogRequest request{FileDialogKind::save, "Specify output file", page_file_filters};
    // confirm_overwrite keeps its default of false, so choosing an existing file here raises no
    // question.
    request.default_suffix = "htm";
    const QString path = host_.choose_file(request, controls_.txbOutputFile->text(), "output_" + tool_name());
    if (!path.isEmpty()) take_output_file(path);
    host_.refresh_command_states();
    host_.focus_tab_strip();
}

void ToolPage::input_changed()
{
    if (!host_.startup_completed()) return;
    ToolControls& t = controls_;
    reset_result();
    if (t.output_follows_input) {
        // An empty answer means that there is no name to follow with, and the output field keeps
        // its text.
        const QString page = followed_output_name(t.txbInputFile->text(), t.txbOutputFile->text());
        if (!page.isEmpty()) {
            // Without the output field's own reaction, which would take the
            // focus from the input field being typed in.
            const QSignalBlocker quiet(t.txbOutputFile);
            t.txbOutputFile->setText(page);
        }
    }
    // Comes after the output name is set, because the blocked signal did no refresh of its own and
    // the states depend on both names.
    host_.refresh_command_states();
    focus_if_usable(t.txbInputFile);
}

// The first obstacle found is the one reported, in the order in which the user fills the page.
QString ToolPage::missing_for_run() const
{
    const ToolControls& t = controls_;
    // reads_input() is asked before the field is touched, since the field may be null. An override
    // must not return true for a tool that has no input field.
    if (reads_input() && !is_full(t.txbInputFile->text())) return "Name the input file first.";
    if (!is_full(t.txbOutputFile->text())) return "Name the output file first.";
    if (!has_html_extension(completed_output_name(t.txbOutputFile->text()).toUtf8().toStdString()))
        return "The output file's name must end in .htm or .html.";
    return {};
}

void ToolPage::refresh_states()
{
    const ToolControls& t = controls_;
    // A disabled action button says what it waits for.
    const QString missing = missing_for_run();
    t.cmdPerformOperation->setEnabled(missing.isEmpty());
    t.cmdPerformOperation->setToolTip(missing.isEmpty() ? t.action_tip : missing);

    // "~" and relative names are full once expanded. A blank list reads no
    // input, so its input cannot be viewed either.
    if (t.txbInputFile != nullptr) t.cmdViewInputFile->setEnabled(is_full(t.txbInputFile->text()) && reads_input());
    // A page named there can be viewed whenever it exists, made by this run
    // of the program or not.
    const QString output = completed_output_name(t.txbOutputFile->text());
    // The disk is asked last, and only for a full name with a page extension. isFile() also keeps
    // the button disabled for a folder that happens to be called "old.htm".
    t.cmdViewOutputFile->setEnabled(is_full(t.txbOutputFile->text()) &&
                                    has_html_extension(output.toUtf8().toStdString()) && QFileInfo(output).isFile());
}

void ToolPage::shown() { host_.focus_tab_strip(); }

// The caption and the flag last until reset_result() clears them, which the next change to a file
// field brings about.
void ToolPage::show_outcome(const QString& caption, bool created)
{
    controls_.Label2->setText(caption);
    controls_.blnOutputCreated = created;
    controls_.unfinished_output = false;
}

void ToolPage::reset_result()
{
    if (!host_.startup_completed()) return;
    controls_.blnOutputCreated = false;
    controls_.Label2->clear();
}

void ToolPage::set_guide(const QString& address, const QString& shown)
{
    controls_.lblDocumentation->set_address(address, shown);
}

// The input goes first: if its change makes input_changed() derive an output name, the remembered
// output then replaces it. The flag is worked out last, from both final texts. An empty output
// counts as following, so the next input named can fill it.
void ToolPage::restore_file_names(const QString& input, const QString& output)
{
    ToolControls& t = controls_;
    if (t.txbInputFile != nullptr) t.txbInputFile->setText(input);
    t.txbOutputFile->setText(output);
    // An output that has its input's name went on following it.
    if (t.txbInputFile != nullptr)
        t.output_follows_input =
            t.txbOutputFile->text().isEmpty() || follows_input_name(t.txbInputFile->text(), t.txbOutputFile->text());
}

} // namespace velmora
