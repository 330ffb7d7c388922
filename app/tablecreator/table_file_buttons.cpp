// Save, Load and New: table designs kept in table files, and starting anew.
#include "tablecreator/table_creator.h"

#include "shell/main_window.h"
#include "platform/platform.h"
#include "table/table_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <variant>

namespace velmora {

namespace {

const QString kTableFilter = "Table files (*.tbl)";

std::string file_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

void TableCreator::SaveTable()
{
    FileDialogRequest request(FileDialogKind::save, "Save table as", kTableFilter);
    request.confirm_overwrite = true;
    request.proposed_name = strTableFileName;
    const QString path = main_.choose_file(request, strTableFileName);
    if (!path.isEmpty()) {
        ReadTableSize();
        TableFile table{options(), Cells, main_.txbOutputFile[4]->text().toStdString()};
        if (SaveTableFile(file_name(path), table))
            strTableFileName = path;
        else
            platform().message(&main_, "Error when attempting to save table.", "Save table error",
                               MessageIcon::none, MessageButtons::ok);
    }
    main_.FocusTabStrip();
}

void TableCreator::LoadTable()
{
    const QString path = main_.choose_file({FileDialogKind::open, "Load table", kTableFilter}, strTableFileName);
    if (path.isEmpty()) {
        main_.FocusTabStrip();
        return;
    }
    const auto loaded = LoadTableFile(file_name(path));
    if (const auto* table = std::get_if<TableFile>(&loaded)) {
        // The check boxes and size lists run their usual reactions, on the
        // grid as it was, before the file's cells take their places.
        const TableOptions& settings = table->options;
        chkAddHTMLWrapper4->setChecked(settings.add_html_wrapper);
        chkCenterTable4->setChecked(settings.center_table);
        chkAddPlaceMarkers->setChecked(settings.place_markers);
        main_.chkUseSpecifiedColors[3]->setChecked(settings.use_table_colours);
        main_.UseSpecifiedColorsClicked(3);
        cboNumberOfRows->setCurrentIndex(table->design.intNumRows - 1);
        cboNumberOfColumns->setCurrentIndex(table->design.intNumCols - 1);
        main_.intTableWidth[1] = settings.layout.width;
        main_.intTableWidthInPixels[1] = settings.layout.width_in_pixels;
        main_.intTableBorder[1] = settings.layout.border;
        main_.intTableCellPadding[1] = settings.layout.cell_padding;
        main_.intTableCellSpacing[1] = settings.layout.cell_spacing;
        main_.lngTextColors[3] = settings.text_colour;
        main_.lngBackgroundColors[3] = settings.background_colour;
        ReadTableSize();
        for (int r = 1; r <= Cells.intNumRows; ++r)
            for (int c = 1; c <= Cells.intNumCols; ++c) Cells.cell(r, c) = table->design.cell(r, c);
        main_.txbOutputFile[4]->setText(QString::fromStdString(table->output_file));
    } else {
        platform().message(&main_, "Error when attempting to load table.", "Load table error", MessageIcon::none,
                           MessageButtons::ok);
        // The grid starts again as at start-up, without the reactions of a
        // finished start-up.
        main_.blnStartupCompleted = false;
        InitTableCreator();
        main_.blnStartupCompleted = true;
    }
    DrawTable();
    main_.FocusTabStrip();
}

void TableCreator::NewTable()
{
    if (platform().message(&main_, "Clear table and start anew?", "New table", MessageIcon::none,
                           MessageButtons::yes_no_cancel) != MessageAnswer::yes) {
        main_.FocusTabStrip();
        return;
    }
    main_.lngTextColors[3] = 0;
    main_.lngBackgroundColors[3] = 0xFFFFFF;
    for (QCheckBox* box : {chkAddHTMLWrapper4, chkCenterTable4, chkAddPlaceMarkers}) box->setChecked(false);
    ReadTableSize();
    for (int r = 1; r <= Cells.intNumRows; ++r)
        for (int c = 1; c <= Cells.intNumCols; ++c) Cells.ResetCell(r, c);
    DrawTable();
    main_.FocusTabStrip();
}

} // namespace velmora
