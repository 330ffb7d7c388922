/*
 * Builds the option controls for turning a file of separated values into an HTML table, and runs
 * the conversion with them. The boxes are made empty; fill_start_values() puts in the choices and
 * defaults, so it has to come before a run reads them. A run picks the library function by the
 * kind of reading wanted, hands it paths, options, colours and layout, and gets one integer back.
 * That integer is either an error code, which becomes a failure caption, or the packed size of the
 * table, which becomes its rows and columns.
 */
#include "frontends/data_to_table_page.h"

#include "colours/colour_sets.h"
#include "common/control_names.h"
#include "frontends/conversion_library.h"
#include "frontends/file_problems.h"
#include "frontends/option_lists.h"
#include "frontends/page_host.h"
#include "outcomes/result_captions.h"
#include "tablecreator/table_layout_sets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velmora {

DataToTablePage::DataToTablePage(PageHost& host)
    : ToolPage({.tool = Tool::data_to_table,
                .tab_name = "Data to T&able",
                .action_caption = "Co&nvert data to table",
                .input_filter = "Data files (*.csv *.tsv *.txt)"},
               host)
{
}

std::vector<QWidget*> DataToTablePage::build_options()
{
    auto* options = new QGroupBox("Table");
    auto* grid = new QGridLayout(options);
    auto* separator = named(new QLabel("Separator c&haracter:"), "lblSeparatorChar");
    separator->setToolTip("The character used to separate table values in the input file.");
    cboSeparatorChar = named(new QComboBox, "cboSeparatorChar");
    // The letter marked in the label's text moves the focus only because the label has a buddy;
    // without one, Alt+H would do nothing for this box.
    separator->setBuddy(cboSeparatorChar);
    // The tab has more controls than letters to spare: this label has none.
    auto* padding = named(new QLabel("Number of left/right padding spaces:"), "lblNumberRightLeftPaddingSpaces");
    cboPaddingSpaces = named(new QComboBox, "cboPaddingSpaces");
    chkAddHTMLWrapper3 = named(new QCheckBox("Add HT&ML wrapper"), "chkAddHTMLWrapper3");
    chkCenterText3 = named(new QCheckBox("C&enter text (other than numbers) in cells"), "chkCenterText3");
    chkCenterTable3 = named(new QCheckBox("Center ta&ble"), "chkCenterTable3");
    chkCsv = named(new QCheckBox("CSV (quoted fiel&ds)"), "chkCsv");
    chkCsv->setToolTip("Read the file as a spreadsheet saves it: a field in double quotes may hold the separator, "
                       "\"\" for a quote and line breaks; the text of every field is shown as it stands.");
    chkFirstRowHeader = named(new QCheckBox("&First row is a header"), "chkFirstRowHeader");
    grid->addWidget(separator, 0, 0);
    grid->addWidget(cboSeparatorChar, 0, 1);
    grid->addWidget(chkCsv, 0, 2);
    grid->addWidget(padding, 1, 0);
    grid->addWidget(cboPaddingSpaces, 1, 1);
    grid->addWidget(chkFirstRowHeader, 1, 2);
    grid->addWidget(chkAddHTMLWrapper3, 2, 0);
    grid->addWidget(chkCenterText3, 3, 0);
    grid->addWidget(chkCenterTable3, 4, 0);
    grid->addWidget(host_.table_layouts().make_button(LayoutSet::data_to_table), 4, 1);
    grid->setColumnStretch(3, 1);

    // Listening to clicked, and to activated below, catches what the user does but not what code
    // sets, so filling in start values or remembered choices does not reset the result through
    // these boxes.
    for (QCheckBox* box : {chkAddHTMLWrapper3, chkCenterText3, chkCenterTable3, chkFirstRowHeader})
        connect(box, &QCheckBox::clicked, this, [this] { host_.reset_current_result(); });
    for (QComboBox* choice : {cboSeparatorChar, cboPaddingSpaces})
        connect(choice, &QComboBox::activated, this, [this] { host_.reset_current_result(); });
    // The header row is a choice of the CSV reading only.
    connect(chkCsv, &QCheckBox::toggled, this, [this](bool csv) {
        // Here toggled is used because it also fires when code changes the box: a remembered CSV
        // choice then brings the header box into the matching state.
        chkFirstRowHeader->setEnabled(csv);
        host_.reset_current_result();
    });
    return {options, host_.colour_sets().make_controls(ColourSet::data_to_table)};
}

void DataToTablePage::fill_start_values()
{
    // Start values can be filled in more than once; without clearing, the four separators would be
    // added again each time.
    cboSeparatorChar->clear();
    // The character code travels as the item's data, and run() reads that instead of the text:
    // choosing "tab (9)" passes 9.
    for (const auto& [text, code] :
         {std::pair{"comma (44)", 44}, {"semicolon (59)", 59}, {"space (32)", 32}, {"tab (9)", 9}})
        cboSeparatorChar->addItem(text, code);
    cboSeparatorChar->setCurrentIndex(0);
    QStringList paddings;
    // Thirteen choices, 0 to 12, each at the index equal to its own number.
    for (int n = 0; n <= 12; ++n) paddings << QString::number(n);
    fill(cboPaddingSpaces, paddings, 2);
    for (QCheckBox* box : {chkAddHTMLWrapper3, chkCenterText3, chkCenterTable3, chkCsv, chkFirstRowHeader})
        box->setChecked(false);
    // Unticking a CSV box that is already clear emits no toggled signal, so the handler in
    // build_options() cannot be relied on to disable this one.
    chkFirstRowHeader->setEnabled(false);
}

std::vector<RememberedControl> DataToTablePage::remembered_controls() const
{
    return {{"separator", cboSeparatorChar},        {"padding_spaces", cboPaddingSpaces},
            {"html_wrapper", chkAddHTMLWrapper3},   {"center_text", chkCenterText3},
            {"center_table", chkCenterTable3},      {"csv", chkCsv},
            {"first_row_header", chkFirstRowHeader}};
}

void DataToTablePage::run()
{
    std::int32_t reading = 0;
    // The header flag is added only together with the CSV flag. A header box left ticked while CSV
    // is off therefore changes nothing: reading stays 0.
    if (chkCsv->isChecked())
        reading = VELM62_TABLE_CSV | (chkFirstRowHeader->isChecked() ? VELM62_TABLE_HEADER_ROW : 0);
    const ConversionLibrary::RegTbl reg_tbl = host_.conversion_library().reg_tbl(reading);
    // Without the library function the run ends here, before any path is taken from the fields.
    if (reg_tbl == nullptr) {
        show_outcome(library_missing_caption(), false);
        return;
    }
    const ToolControls& t = controls_;
    // The paths are kept as QString for the failure caption; the call below encodes them for the
    // file system. Header and footer stay empty, as this tool has none.
    const RunFiles files{.input = path_in(t.txbInputFile), .output = path_in(t.txbOutputFile)};
    const auto [text_colour, background_colour] = host_.colour_sets().colour_texts(ColourSet::data_to_table);
    const TableLayout layout = host_.table_layouts().layout(LayoutSet::data_to_table);
    // A wrapped table's title names its input file.
    const int result =
        reg_tbl(QFile::encodeName(files.input).constData(), QFile::encodeName(files.output).constData(),
                cboSeparatorChar->currentData().toInt(), shown_number(cboPaddingSpaces),
                flag(chkAddHTMLWrapper3->isChecked()), flag(chkCenterText3->isChecked()),
                flag(chkCenterTable3->isChecked()), text_colour.constData(), background_colour.constData(),
                layout.width, layout.width_in_pixels, layout.border, layout.cell_padding, layout.cell_spacing);
    // The result is an error code here, so rows and columns are given as 0. explained_caption()
    // may read errno, so no file work belongs between the library call and this branch.
    if (!made_page(Converter::data_to_table, result)) {
        show_outcome(explained_caption(table_result_caption(result, 0, 0), result, files), false);
        return;
    }
    // The integer holds a size only once made_page() has accepted it. The caption function then
    // gets 0 as its code, not the packed number.
    const PackedTableSize size = unpack_table_size(result);
    show_outcome(QString::fromStdString(table_result_caption(0, size.rows, size.columns)), true);
}

} // namespace velmora
