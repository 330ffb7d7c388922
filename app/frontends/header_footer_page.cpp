/*
 * Adds optional custom header and footer files to a tool page, with buttons to choose and view
 * them and a Clear button that can be undone. A path that is typed, dropped or chosen reaches its
 * field's textChanged handler, which resets the current result once startup is over. A header also
 * decides whether the page's own colours may be chosen: they are open only while its field is
 * blank. The view buttons follow the paths through refresh_states().
 */
#include "frontends/header_footer_page.h"

#include "colours/colour_sets.h"
#include "common/file_names.h"
#include "frontends/cleared_boxes.h"
#include "frontends/page_host.h"
#include "frontends/page_parts.h"
#include "platform/text_trim.h"
#include "text/path_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace velmora {

HeaderFooterPage::HeaderFooterPage(const ToolFacts& facts, PageHost& host) : ToolPage(facts, host) {}

QWidget* HeaderFooterPage::build()
{
    // The base build has to come first: the fields handed to ClearedBoxes below do not exist until
    // it has run.
    QWidget* page = ToolPage::build();
    const ToolControls& t = controls_;
    cleared_ = new ClearedBoxes(
        page, {first_field(), t.txbOutputFile, headers_.txbCustomHeaderFile, headers_.txbCustomFooterFile});
    // Clearing sets output_follows_input to true, so bringing the texts back must work it out
    // again; otherwise an output name picked by hand would be treated as following the input. The
    // null check is for a page without an input field.
    cleared_->restored = [this] {
        ToolControls& c = controls_;
        if (c.txbInputFile != nullptr)
            c.output_follows_input = follows_input_name(c.txbInputFile->text(), c.txbOutputFile->text());
        host_.refresh_command_states();
    };
    return page;
}

std::vector<QWidget*> HeaderFooterPage::build_options()
{
    // Named by the index of its tab.
    Clear = button("Clear all text &boxes", "Clear", tab_of(tool()));
    connect(Clear, &QPushButton::clicked, this, [this] { clear_fields(); });
    return {build_header_footer_fields(), host_.colour_sets().make_controls(colour_set())};
}

// The button is created in build_options(), so asking for it earlier gives null.
QWidget* HeaderFooterPage::extra_action_button() { return Clear; }

QWidget* HeaderFooterPage::build_header_footer_fields()
{
    const HeaderSet set = header_set();
    HeaderFooterControls& h = headers_;
    auto* box = new QGroupBox("Custom header and footer (optional)");
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    h.txbCustomHeaderFile = file_field("txbCustomHeaderFile", set);
    h.cmdSpecifyCustomHeaderFile =
        button("Specify custo&m header file", "cmdSpecifyCustomHeaderFile", set,
               "A custom header file contains HTML code to be placed at the start of the HTML document.");
    h.cmdViewHeaderFile = button("View hea&der file", "cmdViewHeaderFile", set);
    add_row(grid, "&Header file:", h.txbCustomHeaderFile, {h.cmdSpecifyCustomHeaderFile, h.cmdViewHeaderFile});
    h.txbCustomFooterFile = file_field("txbCustomFooterFile", set);
    h.cmdSpecifyCustomFooterFile =
        button("Specif&y custom footer file", "cmdSpecifyCustomFooterFile", set,
               "A custom footer file contains HTML code to be placed at the end of the HTML document.");
    // The template's tab has no "View input file" to take V.
    h.cmdViewFooterFile =
        button(set == HeaderSet::html_template ? "&View footer file" : "Vi&ew footer file", "cmdViewFooterFile", set);
    add_row(grid, "&Footer file:", h.txbCustomFooterFile, {h.cmdSpecifyCustomFooterFile, h.cmdViewFooterFile});
    // Both fields start empty, so there is nothing to view until refresh_states() finds a full
    // path.
    for (QPushButton* b : {h.cmdViewHeaderFile, h.cmdViewFooterFile}) b->setEnabled(false);
    connect_header_footer_fields();
    return box;
}

void HeaderFooterPage::connect_header_footer_fields()
{
    // Some handlers below copy this whole set of pointers, so the fields must be made before this
    // method is called; a field replaced later would not reach those copies.
    const HeaderFooterControls& h = headers_;
    connect(h.cmdSpecifyCustomHeaderFile, &QPushButton::clicked, this, [this] { choose_header_file(); });
    connect(h.cmdSpecifyCustomFooterFile, &QPushButton::clicked, this, [this] { choose_footer_file(); });
    on_enter(h.txbCustomHeaderFile, [h] { h.txbCustomFooterFile->setFocus(); });
    connect(h.txbCustomHeaderFile, &QLineEdit::textChanged, this, [this] { header_changed(); });
    // The footer has no say over the colours, so its handler lacks that step of header_changed().
    connect(h.txbCustomFooterFile, &QLineEdit::textChanged, this, [this, h] {
        if (!host_.startup_completed()) return;
        host_.reset_current_result();
        focus_if_usable(h.txbCustomFooterFile);
    });
    for (FileField* field : {h.txbCustomHeaderFile, h.txbCustomFooterFile}) {
        // setText() sets off the textChanged handler, so a dropped file is treated like a typed
        // one; the refresh then updates the view button.
        field->dropped = [this, field](const QString& path) {
            field->setText(path);
            host_.refresh_command_states();
        };
        connect(field, &QLineEdit::editingFinished, this, [field] { set_text(field, trim_spaces(field->text())); });
    }
}

void HeaderFooterPage::choose_header_file()
{
    QLineEdit* field = headers_.txbCustomHeaderFile;
    const QString path = host_.choose_file({FileDialogKind::open, "Specify custom header file", html_part_filters},
                                           field->text(), "header");
    if (!path.isEmpty()) field->setText(path);
    host_.refresh_command_states();
    host_.reset_current_result();
}

void HeaderFooterPage::choose_footer_file()
{
    QLineEdit* field = headers_.txbCustomFooterFile;
    const QString path = host_.choose_file({FileDialogKind::open, "Specify custom footer file", html_part_filters},
                                           field->text(), "footer");
    // An empty path, as from a cancelled dialog, keeps both the name and the current result.
    if (!path.isEmpty()) {
        field->setText(path);
        host_.reset_current_result();
    }
    host_.refresh_command_states();
    host_.focus_tab_strip();
}

void HeaderFooterPage::header_changed()
{
    // During startup the colours are left to restored(), which applies the same rule once the
    // remembered text is in place.
    if (!host_.startup_completed()) return;
    QLineEdit* field = headers_.txbCustomHeaderFile;
    // The name is trimmed when the field is left and when it is used, so that
    // a blank inside it can be typed.
    host_.colour_sets().allow_choice(colour_set(), trim_spaces(field->text()).isEmpty());
    host_.reset_current_result();
    focus_if_usable(field);
}

void HeaderFooterPage::clear_fields()
{
    ToolControls& t = controls_;
    const bool cleared = cleared_->clear();
    // With the boxes empty no output name has been picked by hand, so the next one may follow the
    // input again.
    t.output_follows_input = true;
    t.cmdPerformOperation->setEnabled(false);
    host_.refresh_command_states();
    // When clear() returns false there is nothing to announce or undo, and the focus stays where
    // it is.
    if (!cleared) return;
    // Set after the clearing and the refresh: emptying the boxes runs their textChanged handlers,
    // which reset the result, and a message written earlier could be lost to that.
    t.Label2->setText("The text boxes are empty.  Ctrl+Z brings back what they held.");
    focus_if_usable(first_field());
}

void HeaderFooterPage::refresh_states()
{
    ToolPage::refresh_states();
    // The test is made on the expanded name, not on the text as typed, so a short form that
    // expands to a full path also enables its button.
    const auto full = [](const QLineEdit* field) {
        return is_full_path(expanded_path(field->text()).toUtf8().toStdString());
    };
    headers_.cmdViewHeaderFile->setEnabled(full(headers_.txbCustomHeaderFile));
    headers_.cmdViewFooterFile->setEnabled(full(headers_.txbCustomFooterFile));
}

void HeaderFooterPage::fill_start_values()
{
    // Once startup is over, emptying a filled header field also opens the colours again, through
    // header_changed().
    headers_.txbCustomHeaderFile->clear();
    headers_.txbCustomFooterFile->clear();
}

std::vector<RememberedControl> HeaderFooterPage::remembered_controls() const
{
    return {{"header_file", headers_.txbCustomHeaderFile}, {"footer_file", headers_.txbCustomFooterFile}};
}

// Needed besides header_changed(), which returns early during startup: without it a remembered
// header name would leave the colours open to choice.
void HeaderFooterPage::restored()
{
    // A page with a custom header takes no colours of its own.
    host_.colour_sets().allow_choice(colour_set(), trim_spaces(headers_.txbCustomHeaderFile->text()).isEmpty());
}

} // namespace velmora
