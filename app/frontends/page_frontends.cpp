// The HTML Template and Text to HTML front-ends: both write a page through
// txt2h and show its outcome in the tool's result label.
#include "shell/main_window.h"

#include "encoding/page_encoding.h"
#include "encoding/windows1252.h"
#include "frontends/file_problems.h"
#include "outcomes/result_captions.h"
#include "platform/text_trim.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

namespace {

// Goes through UTF-8 to Windows-1252 bytes. The result owns its bytes, so a pointer from constData
// is good only as long as the array lives.
QByteArray page_text(const QString& text)
{
    return QByteArray::fromStdString(utf8_to_windows1252(text.toUtf8().toStdString()));
}

} // namespace

// Stores the caption and the created flag together and clears unfinished_output, so a caller that
// needs that flag must set it afterwards.
void MainWindow::show_outcome(Tool tool, const QString& caption, bool created)
{
    tools_[tool].Label2->setText(caption);
    tools_[tool].blnOutputCreated = created;
    tools_[tool].unfinished_output = false;
}

void MainWindow::CreateTemplate()
{
    // A page made from no file (but its header and footer) is UTF-8 on a
    // UTF-8 locale.
    const ConversionLibrary::Txt2h txt2h = conversion_library.txt2h(locale_page_encoding() == PageEncoding::utf8
                                                                        ? PageEncoding::utf8
                                                                        : PageEncoding::follow_input);
    // A null function pointer means the library could not supply txt2h. The run then ends with a
    // caption, before any field is read.
    if (txt2h == nullptr) {
        show_outcome(Tool::html_template, library_missing_caption(), false);
        return;
    }
    const HeaderFooterControls& h = headers_[HeaderSet::html_template];
    // The input stays empty, as a template has none. The same set of names serves the call and the
    // caption that explains its outcome.
    const RunFiles files{{}, path_in(tools_[Tool::html_template].txbOutputFile), path_in(h.txbCustomHeaderFile),
                         path_in(h.txbCustomFooterFile)};
    // The two colour texts are held in named variables, so the pointers passed below stay valid
    // throughout the call.
    const auto [text_colour, background_colour] = colour_sets_.colour_texts(ColourSet::html_template);
    // The arrays made by page_text and encodeName are temporaries that live until this whole
    // statement ends, which covers the call; moving constData into a variable beforehand would
    // leave it dangling.
    const int code = txt2h(page_text(trim_spaces(txbTitle->text())).constData(), "",
                           QFile::encodeName(files.output).constData(), QFile::encodeName(files.header).constData(),
                           QFile::encodeName(files.footer).constData(), text_colour.constData(),
                           background_colour.constData(), 0);
    // One code serves twice: it picks the sentence, and made_page turns it into the created flag,
    // so a caption with a warning does not by itself mean that no page was made.
    show_outcome(Tool::html_template, explained_caption(template_result_caption(code), code, files),
                 made_page(Converter::html_template, code));
}

void MainWindow::ConvertTextToHtml()
{
    const ConversionLibrary::Txt2h txt2h = conversion_library.txt2h();
    if (txt2h == nullptr) {
        show_outcome(Tool::text_to_html, library_missing_caption(), false);
        return;
    }
    const ToolControls& t = tools_[Tool::text_to_html];
    const HeaderFooterControls& h = headers_[HeaderSet::text_to_html];
    // Taken once, so that the names passed to txt2h and those used for the caption are the same.
    const RunFiles files{path_in(t.txbInputFile), path_in(t.txbOutputFile), path_in(h.txbCustomHeaderFile),
                         path_in(h.txbCustomFooterFile)};
    const auto [text_colour, background_colour] = colour_sets_.colour_texts(ColourSet::text_to_html);
    // The page's title is the output file's name.
    const int code = txt2h("", QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                           QFile::encodeName(files.header).constData(), QFile::encodeName(files.footer).constData(),
                           text_colour.constData(), background_colour.constData(), 0);
    show_outcome(Tool::text_to_html, explained_caption(text_to_html_result_caption(code), code, files),
                 made_page(Converter::text_to_html, code));
    // Must follow show_outcome, which clears this flag. Either of the two HTML codes marks the
    // page as unfinished.
    tools_[Tool::text_to_html].unfinished_output = code == VELM62_INPUT_IS_HTML || code == VELM62_INPUT_IS_X_HTML;
}

} // namespace velmora
