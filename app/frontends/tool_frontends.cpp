// The Code to HTML, Data to List and Data to Table front-ends: each reads its
// tab's options, calls the conversion library and shows the outcome.
#include "shell/main_window.h"

#include "text/number_text.h"
#include "platform/platform.h"
#include "outcomes/result_captions.h"
#include "platform/text_trim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

namespace {

int shown_number(const QComboBox* list) { return list->currentText().toInt(); }

double typed_number(const QLineEdit* box) { return number_read_from(box->text().toStdString()); }

} // namespace

void MainWindow::ConvertCodeToHtml(int i)
{
    const ConversionLibrary::C2h c2h = conversion_library.c2h();
    if (c2h == nullptr) {
        Label2[i]->setText(library_missing_caption());
        return;
    }
    const int code = c2h(file_name_argument(txbInputFile[1]).constData(), file_name_argument(txbOutputFile[1]).constData(),
                         shown_number(cboMarginSpaces), shown_number(cboTabSpaces));
    Label2[i]->setText(QString::fromStdString(code_to_html_result_caption(code)));
    if (made_page(Converter::code_to_html, code)) blnOutputCreated[i] = true;
    FocusTabStrip();
}

void MainWindow::CreateListHtml(int i)
{
    const bool ordered = optOrderedList->isChecked();
    const int style = (ordered ? cboOrderedList : cboUnorderedList)->currentIndex();
    const int source = optBlankList->isChecked() ? 0 : optBlankListWithItemNumbers->isChecked() ? 1 : 2;
    int items = -1;
    int start = -1;
    int separation = -1;
    QByteArray input;
    const auto refuse = [this](const char* text) {
        platform().message(this, text, "Error", MessageIcon::exclamation, MessageButtons::ok);
    };
    if (source != 2) {
        // Rounding saturates, so a count of 1e30 is too large, not negative.
        const long long count = rounded_half_to_even(typed_number(txbNumberOfItems));
        if (count <= 0) {
            refuse("Invalid number of items!");
            txbNumberOfItems->clear();
            return;
        }
        if (count >= 1000) {
            refuse("Number of items must be less than 1000.");
            txbNumberOfItems->clear();
            return;
        }
        if (trim_spaces(txbStartNumber->text()).isEmpty()) txbStartNumber->setText("1");
        // Checked before rounding: 999.5 is refused although it rounds to 1000.
        const double first = typed_number(txbStartNumber);
        if (first < 1) {
            refuse("Invalid start number!");
            txbStartNumber->setText("1");
            return;
        }
        if (first > 999) {
            refuse("Start number must be less than 1000.");
            txbStartNumber->setText("1");
            return;
        }
        items = static_cast<int>(count);
        start = static_cast<int>(rounded_half_to_even(first));
    } else {
        separation = cboItemSeparator->currentIndex();
        input = file_name_argument(txbInputFile[2]);
    }

    const ConversionLibrary::Datalist datalist = conversion_library.datalist();
    if (datalist == nullptr) {
        Label2[i]->setText(library_missing_caption());
        return;
    }
    const int result = datalist(input.constData(), file_name_argument(txbOutputFile[2]).constData(), ordered ? 1 : 0, style,
                                source, items, start, separation, chkAddHTMLWrapper2->isChecked() ? 1 : 0,
                                chkCenterList->isChecked() ? 1 : 0);
    Label2[i]->setText(QString::fromStdString(list_result_caption(result, ordered)));
    if (made_page(Converter::data_to_list, result)) blnOutputCreated[i] = true;
}

void MainWindow::ConvertDataToTable(int i)
{
    const ConversionLibrary::RegTbl reg_tbl = conversion_library.reg_tbl();
    if (reg_tbl == nullptr) {
        Label2[i]->setText(library_missing_caption());
        return;
    }
    const bool coloured = chkUseSpecifiedColors[0]->isChecked();
    const QByteArray text_colour = coloured ? lblTextHex[0]->text().toLatin1() : QByteArray();
    const QByteArray background_colour = coloured ? lblBackgroundHex[0]->text().toLatin1() : QByteArray();
    const int result =
        reg_tbl(file_name_argument(txbInputFile[3]).constData(), file_name_argument(txbOutputFile[3]).constData(),
                cboSeparatorChar->currentData().toInt(), shown_number(cboPaddingSpaces),
                chkAddHTMLWrapper3->isChecked() ? 1 : 0, chkCenterText3->isChecked() ? 1 : 0,
                chkCenterTable3->isChecked() ? 1 : 0, text_colour.constData(), background_colour.constData(),
                intTableWidth[0], intTableWidthInPixels[0], intTableBorder[0], intTableCellPadding[0],
                intTableCellSpacing[0]);
    if (!made_page(Converter::data_to_table, result)) {
        Label2[i]->setText(QString::fromStdString(file_error_caption(result)));
        return;
    }
    const PackedTableSize size = unpack_table_size(result);
    Label2[i]->setText(QString::fromStdString(table_result_caption(0, size.rows, size.columns)));
    blnOutputCreated[i] = true;
}

} // namespace velmora
