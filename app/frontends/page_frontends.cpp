// The HTML Template and Text to HTML front-ends: both write a page through
// txt2h and show its outcome in the tool's result label.
#include "shell/main_window.h"

#include "outcomes/result_captions.h"
#include "platform/text_trim.h"
#include "text/windows1252.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

namespace {

// The colours of a set: its hex labels when its check box is checked.
std::pair<QByteArray, QByteArray> page_colours(const MainWindow& w, int c)
{
    if (!w.chkUseSpecifiedColors[c]->isChecked()) return {};
    return {w.lblTextHex[c]->text().toLatin1(), w.lblBackgroundHex[c]->text().toLatin1()};
}

QByteArray page_text(const QString& text)
{
    return QByteArray::fromStdString(utf8_to_windows1252(text.toUtf8().toStdString()));
}

} // namespace

void MainWindow::CreateTemplate(int i)
{
    const ConversionLibrary::Txt2h txt2h = conversion_library.txt2h();
    if (txt2h == nullptr) {
        Label2[i]->setText(library_missing_caption());
        return;
    }
    const auto [text_colour, background_colour] = page_colours(*this, 1);
    const int code =
        txt2h(page_text(trim_spaces(txbTitle->text())).constData(), "", file_name_argument(txbOutputFile[5]).constData(),
              file_name_argument(txbCustomHeaderFile[1]).constData(), file_name_argument(txbCustomFooterFile[1]).constData(),
              text_colour.constData(), background_colour.constData(), 0);
    Label2[i]->setText(QString::fromStdString(template_result_caption(code)));
    if (made_page(Converter::html_template, code)) blnOutputCreated[i] = true;
}

void MainWindow::ConvertTextToHtml(int i)
{
    const ConversionLibrary::Txt2h txt2h = conversion_library.txt2h();
    if (txt2h == nullptr) {
        Label2[i]->setText(library_missing_caption());
        return;
    }
    const auto [text_colour, background_colour] = page_colours(*this, 2);
    const int code =
        txt2h("", file_name_argument(txbInputFile[0]).constData(), file_name_argument(txbOutputFile[0]).constData(),
              file_name_argument(txbCustomHeaderFile[0]).constData(), file_name_argument(txbCustomFooterFile[0]).constData(),
              text_colour.constData(), background_colour.constData(), 0);
    Label2[i]->setText(QString::fromStdString(text_to_html_result_caption(code)));
    if (made_page(Converter::text_to_html, code)) blnOutputCreated[i] = true;
}

} // namespace velmora
