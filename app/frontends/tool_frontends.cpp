// The Code to HTML, Data to List and Data to Table front-ends: each reads its
// tab's options, calls the conversion library and shows the outcome.
#include "shell/main_window.h"

#include "encoding/page_encoding.h"
#include "frontends/file_problems.h"
#include "outcomes/result_captions.h"
#include "platform/platform.h"
#include "platform/text_trim.h"
#include "text/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velmora {

namespace {

// toInt gives 0 for an entry that is not a whole number, so the lists using this need plain
// numeric texts.
int shown_number(const QComboBox* list) { return list->currentText().toInt(); }

// Stays a double, so that callers can test the range before they round or narrow it.
double typed_number(const QLineEdit* box) { return number_read_from(box->text().toStdString()); }

int flag(bool on) { return on ? 1 : 0; }

} // namespace

void MainWindow::ConvertCodeToHtml()
{
    const ConversionLibrary::C2h c2h = conversion_library.c2h();
    if (c2h == nullptr) {
        show_outcome(Tool::code_to_html, library_missing_caption(), false);
        return;
    }
    const ToolControls& t = tools_[Tool::code_to_html];
    // The header and footer names stay empty, as this tool has neither.
    const RunFiles files{.input = path_in(t.txbInputFile), .output = path_in(t.txbOutputFile)};
    // The page's title names both files.
    const int code = c2h(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                         shown_number(code_options_.cboMarginSpaces), shown_number(code_options_.cboTabSpaces));
    show_outcome(Tool::code_to_html, explained_caption(code_to_html_result_caption(code), code, files),
                 made_page(Converter::code_to_html, code));
    // Reached only after a call to the library; when it is missing, the focus stays where it was.
    FocusTabStrip();
}

// Checks the numbers of a blank list before it asks for the library, so a refused entry creates
// nothing. Each refusal also corrects the field, whose textChanged handler then resets the shown
// result.
void MainWindow::CreateListHtml()
{
    const ListOptionControls& list = list_options_;
    const ToolControls& t = tools_[Tool::data_to_list];
    const bool ordered = list.optOrderedList->isChecked();
    // The library receives the position in the list, not its text, so reordering the entries would
    // change the style produced.
    const int style = (ordered ? list.cboOrderedList : list.cboUnorderedList)->currentIndex();
    // Reading from the file is the remaining case, taken when neither blank button is checked.
    const int source = list.optBlankList->isChecked()                  ? VELM62_ITEMS_BLANK
                       : list.optBlankListWithItemNumbers->isChecked() ? VELM62_ITEMS_NUMBERED
                                                                       : VELM62_ITEMS_FROM_FILE;
    // Values that do not apply stay marked as not specified: a blank list sets the item count and
    // start, a list from a file sets only the separation.
    int items = VELM62_NOT_SPECIFIED;
    int start = VELM62_NOT_SPECIFIED;
    int separation = VELM62_NOT_SPECIFIED;
    RunFiles files{.output = path_in(t.txbOutputFile)};
    const auto refuse = [this](const char* text) {
        platform().message(this, text, "Error", MessageIcon::exclamation, MessageButtons::ok);
    };
    if (source != VELM62_ITEMS_FROM_FILE) {
        // Rounding saturates, so a count of 1e30 is too large, not negative.
        const long long count = rounded_half_to_even(typed_number(list.txbNumberOfItems));
        // Tests the rounded count: 0.5 rounds to the even 0 and is refused, while 1.5 becomes 2
        // items.
        if (count <= 0) {
            refuse("Invalid number of items!");
            list.txbNumberOfItems->clear();
            return;
        }
        // Rounding comes first here too, so 999.4 passes as 999 but 999.5 becomes 1000 and is
        // refused.
        if (count >= 1000) {
            refuse("Number of items must be less than 1000.");
            list.txbNumberOfItems->clear();
            return;
        }
        // An empty start number counts as 1, and is written to the field so that the user sees the
        // value used.
        if (trim_spaces(list.txbStartNumber->text()).isEmpty()) list.txbStartNumber->setText("1");
        // Checked before rounding: 999.5 is refused although it rounds to 1000.
        const double first = typed_number(list.txbStartNumber);
        // The unrounded value is compared, so 0.7 is refused although it would round to 1.
        if (first < 1) {
            refuse("Invalid start number!");
            list.txbStartNumber->setText("1");
            return;
        }
        if (first > 999) {
            refuse("Start number must be less than 1000.");
            list.txbStartNumber->setText("1");
            return;
        }
        // The count is from 1 to 999 by now, so the cast loses nothing. A start of 2.5 rounds to
        // the even 2.
        items = static_cast<int>(count);
        start = static_cast<int>(rounded_half_to_even(first));
    } else {
        // Passed on as the position in the list, so the order of its entries matters to the
        // library.
        separation = list.cboItemSeparator->currentIndex();
        files.input = path_in(t.txbInputFile);
    }

    // A blank list is made from no file: UTF-8 on a UTF-8 locale.
    const bool utf8_page = source != VELM62_ITEMS_FROM_FILE && locale_page_encoding() == PageEncoding::utf8;
    const ConversionLibrary::Datalist datalist =
        conversion_library.datalist(utf8_page ? PageEncoding::utf8 : PageEncoding::follow_input);
    if (datalist == nullptr) {
        show_outcome(Tool::data_to_list, library_missing_caption(), false);
        return;
    }
    // A wrapped list's title names its input file.
    const int result = datalist(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                                flag(ordered), style, source, items, start, separation,
                                flag(list.chkAddHTMLWrapper2->isChecked()), flag(list.chkCenterList->isChecked()));
    // A positive result is the number of items written, and the sentence quotes it; 0 means that
    // none were found, and -1 and -2 are file errors.
    show_outcome(Tool::data_to_list, explained_caption(list_result_caption(result, ordered), result, files),
                 made_page(Converter::data_to_list, result));
}

void MainWindow::ConvertDataToTable()
{
    const TableOptionControls& o = table_options_;
    // Collects the reading options as bits. The header bit is added only with CSV, because the
    // header box can stay checked while it is disabled.
    std::int32_t reading = 0;
    if (o.chkCsv->isChecked())
        reading = VELM62_TABLE_CSV | (o.chkFirstRowHeader->isChecked() ? VELM62_TABLE_HEADER_ROW : 0);
    // The reading options are given when the function is fetched, not in the call below, so they
    // must be settled first.
    const ConversionLibrary::RegTbl reg_tbl = conversion_library.reg_tbl(reading);
    if (reg_tbl == nullptr) {
        show_outcome(Tool::data_to_table, library_missing_caption(), false);
        return;
    }
    const ToolControls& t = tools_[Tool::data_to_table];
    const RunFiles files{.input = path_in(t.txbInputFile), .output = path_in(t.txbOutputFile)};
    // Named variables keep the colour bytes alive until the call has returned.
    const auto [text_colour, background_colour] = colour_sets_.colour_texts(ColourSet::data_to_table);
    const TableLayout layout = table_layouts_.layout(LayoutSet::data_to_table);
    // A wrapped table's title names its input file.
    const int result =
        reg_tbl(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                o.cboSeparatorChar->currentData().toInt(), shown_number(o.cboPaddingSpaces),
                flag(o.chkAddHTMLWrapper3->isChecked()), flag(o.chkCenterText3->isChecked()),
                flag(o.chkCenterTable3->isChecked()), text_colour.constData(), background_colour.constData(),
                layout.width, layout.width_in_pixels, layout.border, layout.cell_padding, layout.cell_spacing);
    // Must come before unpacking, since an error code is no packed size: -1 would split into 0
    // rows and -1 columns. The zeros passed here are not used for -1 and -2.
    if (!made_page(Converter::data_to_table, result)) {
        show_outcome(Tool::data_to_table, explained_caption(table_result_caption(result, 0, 0), result, files), false);
        return;
    }
    // A result of 1204 becomes 12 rows and 4 columns. The code 0 then takes the caption past its
    // error test to the sentence with the sizes.
    const PackedTableSize size = unpack_table_size(result);
    show_outcome(Tool::data_to_table, QString::fromStdString(table_result_caption(0, size.rows, size.columns)), true);
}

} // namespace velmora
