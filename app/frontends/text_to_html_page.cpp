/*
 * Runs the Text to HTML conversion from its own tab. The constructor gives the base page its
 * captions and input filter; run then reads the inherited file fields, fetches txt2h and the
 * colours from the host, and shows the outcome through the inherited show_outcome.
 */
#include "frontends/text_to_html_page.h"

#include "colours/colour_sets.h"
#include "frontends/conversion_library.h"
#include "frontends/file_problems.h"
#include "frontends/page_host.h"
#include "outcomes/result_captions.h"

#include <QFile>

namespace velmora {

TextToHtmlPage::TextToHtmlPage(PageHost& host)
    : HeaderFooterPage({.tool = Tool::text_to_html,
                        .tab_name = "Te&xt to HTML",
                        .action_caption = "Co&nvert input text file to output HTML file",
                        .input_filter = "Text files (*.txt *.text *.md *.eml *.mbox)"},
                       host)
{
}

void TextToHtmlPage::run()
{
    const ConversionLibrary::Txt2h txt2h = host_.conversion_library().txt2h();
    // Without the function there is nothing to call, so the run ends before any field is read.
    if (txt2h == nullptr) {
        show_outcome(library_missing_caption(), false);
        return;
    }
    const ToolControls& t = controls_;
    const HeaderFooterControls& h = headers_;
    const RunFiles files{path_in(t.txbInputFile), path_in(t.txbOutputFile), path_in(h.txbCustomHeaderFile),
                         path_in(h.txbCustomFooterFile)};
    // Named variables keep the colour bytes alive for the pointers passed below.
    const auto [text_colour, background_colour] = host_.colour_sets().colour_texts(colour_set());
    // The page's title is the output file's name.
    const int code = txt2h("", QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                           QFile::encodeName(files.header).constData(), QFile::encodeName(files.footer).constData(),
                           text_colour.constData(), background_colour.constData(), 0);
    show_outcome(explained_caption(text_to_html_result_caption(code), code, files),
                 made_page(Converter::text_to_html, code));
    // Set from the code after each call, so an ordinary result also turns the flag off.
    controls_.unfinished_output = code == VELM62_INPUT_IS_HTML || code == VELM62_INPUT_IS_X_HTML;
}

} // namespace velmora
