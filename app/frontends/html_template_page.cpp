/*
 * Writes a web page that has no input file: the title, colours, header and footer go to the
 * library's text converter with an empty input name. The base class supplies the header, footer
 * and colour controls and treats the title as the first field to clear. A custom header takes the
 * place of the title, so the title box is enabled only while the header field is blank.
 */
#include "frontends/html_template_page.h"

#include "colours/colour_sets.h"
#include "common/control_names.h"
#include "encoding/page_encoding.h"
#include "encoding/windows1252.h"
#include "frontends/conversion_library.h"
#include "frontends/file_problems.h"
#include "frontends/page_host.h"
#include "outcomes/result_captions.h"
#include "platform/text_trim.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

HtmlTemplatePage::HtmlTemplatePage(PageHost& host)
    : HeaderFooterPage({.tool = Tool::html_template,
                        .tab_name = "HTML &Template",
                        .action_caption = "Cr&eate HTML template",
                        .output_tip = "Specify the file in which to save the HTML template."},
                       host)
{
}

QWidget* HtmlTemplatePage::build_heading()
{
    auto* title = new QGroupBox("Page");
    auto* grid = new QGridLayout(title);
    lblTitle = named(new QLabel("T&itle:"), "lblTitle");
    txbTitle = named(new QLineEdit, "txbTitle");
    lblTitle->setBuddy(txbTitle);
    grid->addWidget(lblTitle, 0, 0);
    grid->addWidget(txbTitle, 0, 1);
    grid->setColumnStretch(1, 1);
    // Enter moves on to the action button when it can be used; until then it leads to the button
    // for choosing the output file.
    on_enter(txbTitle, [this] {
        if (controls_.cmdPerformOperation->isEnabled())
            controls_.cmdPerformOperation->setFocus();
        else
            controls_.cmdSpecifyOutputFile->setFocus();
    });
    // The result is reset even during startup, but the focus waits for its end, so that putting
    // back a remembered title does not pull the focus here.
    connect(txbTitle, &QLineEdit::textChanged, this, [this] {
        host_.reset_current_result();
        if (host_.startup_completed()) focus_if_usable(txbTitle);
    });
    return title;
}

void HtmlTemplatePage::refresh_states()
{
    // The base sets the view buttons first. The header is then trimmed as in the colour rule, so a
    // field holding just blanks counts as no header and leaves the title enabled.
    HeaderFooterPage::refresh_states();
    const bool no_header = trim_spaces(headers_.txbCustomHeaderFile->text()).isEmpty();
    lblTitle->setEnabled(no_header);
    txbTitle->setEnabled(no_header);
}

std::vector<RememberedControl> HtmlTemplatePage::remembered_controls() const
{
    // Starts from the base list, since replacing it would lose the header and footer names.
    std::vector<RememberedControl> controls = HeaderFooterPage::remembered_controls();
    controls.push_back({"title", txbTitle});
    return controls;
}

void HtmlTemplatePage::run()
{
    // A page made from no file (but its header and footer) is UTF-8 on a
    // UTF-8 locale.
    const ConversionLibrary::Txt2h txt2h = host_.conversion_library().txt2h(
        locale_page_encoding() == PageEncoding::utf8 ? PageEncoding::utf8 : PageEncoding::follow_input);
    if (txt2h == nullptr) {
        show_outcome(library_missing_caption(), false);
        return;
    }
    const HeaderFooterControls& h = headers_;
    // The empty first member is the input: no file is read, so a caption has none to name.
    const RunFiles files{
        {}, path_in(controls_.txbOutputFile), path_in(h.txbCustomHeaderFile), path_in(h.txbCustomFooterFile)};
    const auto [text_colour, background_colour] = host_.colour_sets().colour_texts(colour_set());
    // The library gets the title in Windows-1252, converted from UTF-8 after trimming. The local
    // array keeps the bytes alive while the call uses the pointer to them.
    const QByteArray title =
        QByteArray::fromStdString(utf8_to_windows1252(trim_spaces(txbTitle->text()).toUtf8().toStdString()));
    const int code = txt2h(title.constData(), "", QFile::encodeName(files.output).constData(),
                           QFile::encodeName(files.header).constData(), QFile::encodeName(files.footer).constData(),
                           text_colour.constData(), background_colour.constData(), 0);
    // Success and failure share this call, because explained_caption() returns the caption
    // unchanged for a code it has no case for; made_page() tells the two apart.
    show_outcome(explained_caption(template_result_caption(code), code, files),
                 made_page(Converter::html_template, code));
}

} // namespace velmora
