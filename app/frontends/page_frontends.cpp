// The HTML Template and Text to HTML front-ends: both write a page through
// txt2h and show its outcome in the tool's result label.
#include "shell/main_window.h"

#include "outcomes/result_captions.h"
#include "platform/text_trim.h"
#include "text/page_charset.h"
#include "text/windows1252.h"

#include <QLabel>
#include <QLineEdit>

namespace velmora {

namespace {

QByteArray page_text(const QString& text)
{
    return QByteArray::fromStdString(utf8_to_windows1252(text.toUtf8().toStdString()));
}

} // namespace

void MainWindow::show_outcome(Tool tool, const std::string& caption, bool created)
{
    tools_[tool].Label2->setText(QString::fromStdString(caption));
    tools_[tool].blnOutputCreated = created;
}

void MainWindow::CreateTemplate()
{
    // A page made from no file (but its header and footer) is UTF-8 on a
    // UTF-8 locale.
    const ConversionLibrary::Txt2h txt2h = conversion_library.txt2h(locale_page_charset() == PageCharset::utf8
                                                                        ? ConversionLibrary::Page::utf8
                                                                        : ConversionLibrary::Page::follows_files);
    if (txt2h == nullptr) {
        show_outcome(Tool::html_template, library_missing_caption(), false);
        return;
    }
    const HeaderFooterControls& h = headers_[HeaderSet::html_template];
    const auto [text_colour, background_colour] = colour_sets_.colour_texts(ColourSet::html_template);
    const int code = txt2h(page_text(trim_spaces(txbTitle->text())).constData(), "",
                           file_name_argument(tools_[Tool::html_template].txbOutputFile).constData(),
                           file_name_argument(h.txbCustomHeaderFile).constData(),
                           file_name_argument(h.txbCustomFooterFile).constData(), text_colour.constData(),
                           background_colour.constData(), 0);
    show_outcome(Tool::html_template, template_result_caption(code), made_page(Converter::html_template, code));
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
    const auto [text_colour, background_colour] = colour_sets_.colour_texts(ColourSet::text_to_html);
    const int code = txt2h("", file_name_argument(t.txbInputFile).constData(),
                           file_name_argument(t.txbOutputFile).constData(),
                           file_name_argument(h.txbCustomHeaderFile).constData(),
                           file_name_argument(h.txbCustomFooterFile).constData(), text_colour.constData(),
                           background_colour.constData(), 0);
    show_outcome(Tool::text_to_html, text_to_html_result_caption(code), made_page(Converter::text_to_html, code));
}

} // namespace velmora
