// The Table Creator tab: its controls, its start state, the size lists and
// their reaction, the place markers and the copy dialog's target lists.
#include "tablecreator/table_creator.h"

#include "tablecreator/cell_info_dialog.h"
#include "shell/control_names.h"
#include "tablecreator/copy_cell_dialog.h"
#include "shell/main_window.h"
#include "tablecreator/number_lists.h"
#include "colours/specify_colors_dialog.h"
#include "tablecreator/table_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

QCheckBox* check_box(const char* caption, const char* name, const char* tip = nullptr)
{
    auto* box = named(new QCheckBox(caption), name);
    if (tip != nullptr) box->setToolTip(tip);
    return box;
}

// The size a list shows, 1 to 20.
int size_of(const QComboBox* list) { return std::clamp(list->currentText().toInt(), 1, kGridLimit); }

} // namespace

TableCreator::TableCreator(MainWindow& main) : main_(main)
{
    controls_ = new QWidget;
    cboNumberOfRows = named(new QComboBox, "cboNumberOfRows");
    cboNumberOfColumns = named(new QComboBox, "cboNumberOfColumns");
    chkAddPlaceMarkers = check_box("Place markers", "chkAddPlaceMarkers");
    chkAddHTMLWrapper4 = check_box("Add HTML wrapper", "chkAddHTMLWrapper4", "Add <HTML>...</HTML>");
    chkCenterTable4 = check_box("Center table", "chkCenterTable4", "Add <CENTER>...</CENTER>.");
    picTable = new TableGrid(Cells);

    auto* size = new QHBoxLayout;
    const auto caption = [](const char* text, const char* name, QWidget* buddy) {
        auto* label = named(new QLabel(text), name);
        label->setBuddy(buddy);
        return label;
    };
    size->addWidget(caption("&Rows:", "lblNumberOfRows", cboNumberOfRows));
    size->addWidget(cboNumberOfRows);
    size->addSpacing(12);
    size->addWidget(caption("Colu&mns:", "lblNumberOfColumns", cboNumberOfColumns));
    size->addWidget(cboNumberOfColumns);
    size->addSpacing(12);
    size->addWidget(chkAddPlaceMarkers);
    size->addStretch(1);
    size->addWidget(chkAddHTMLWrapper4);
    size->addWidget(chkCenterTable4);
    size->addSpacing(12);
    const char* const captions[] = {"Save", "Load", "New"};
    const char* const tips[] = {"Save this table specification to a file.",
                                "Load a previously saved table specification.", nullptr};
    for (int k = 0; k < 3; ++k) {
        cmdSaveLoad[k] = named(new QPushButton(captions[k]), "cmdSaveLoad", k);
        if (tips[k] != nullptr) cmdSaveLoad[k]->setToolTip(tips[k]);
        size->addWidget(cmdSaveLoad[k]);
    }
    auto* layout = new QVBoxLayout(controls_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(size);
    layout->addWidget(picTable, 1);

    frmCellInfo = new CellInfoDialog(*this, &main_);
    frmCopyCell = new CopyCellDialog(*this, &main_);

    for (QComboBox* list : {cboNumberOfRows, cboNumberOfColumns})
        QObject::connect(list, &QComboBox::currentIndexChanged, controls_, [this] { resize_reaction(); });
    QObject::connect(chkAddPlaceMarkers, &QCheckBox::toggled, controls_, [this] { ApplyPlaceMarkers(); });
    for (QCheckBox* box : {chkAddHTMLWrapper4, chkCenterTable4})
        QObject::connect(box, &QCheckBox::toggled, controls_, [this] { main_.ResetResult(-1); });
    picTable->released = [this](Qt::MouseButton button, QPoint at) { GridClicked(button, at); };
    QObject::connect(cmdSaveLoad[0], &QPushButton::clicked, controls_, [this] { SaveTable(); });
    QObject::connect(cmdSaveLoad[1], &QPushButton::clicked, controls_, [this] { LoadTable(); });
    QObject::connect(cmdSaveLoad[2], &QPushButton::clicked, controls_, [this] { NewTable(); });
}

TableCreator::~TableCreator() = default;

void TableCreator::InitTableCreator()
{
    fill_numbers(cboNumberOfRows, kGridLimit);
    fill_numbers(cboNumberOfColumns, kGridLimit);
    cboNumberOfRows->setCurrentIndex(5);
    cboNumberOfColumns->setCurrentIndex(5);
    Cells.reset_all();
    for (auto [list, name] : {std::pair{frmCellInfo->cboAlign, &horizontal_alignment_name},
                              {frmCellInfo->cboVAlign, &vertical_alignment_name}}) {
        list->clear();
        for (int index = 0; index < 4; ++index) list->addItem(name(index));
        list->setCurrentIndex(0);
    }
    strTableFileName.clear();
}

void TableCreator::ReadTableSize()
{
    Cells.intNumRows = size_of(cboNumberOfRows);
    Cells.intNumCols = size_of(cboNumberOfColumns);
}

void TableCreator::FitCellsToGrid()
{
    if (!main_.blnStartupCompleted) return;
    Cells.FitCellsToGrid(size_of(cboNumberOfRows), size_of(cboNumberOfColumns));
}

void TableCreator::ApplyPlaceMarkers()
{
    if (!main_.blnStartupCompleted) return;
    ReadTableSize();
    Cells.ApplyPlaceMarkers(chkAddPlaceMarkers->isChecked());
    DrawTable();
    main_.ResetResult(-1);
}

bool TableCreator::IsPlaceMarker(int r, int c)
{
    ReadTableSize();
    return Cells.IsPlaceMarker(r, c);
}

void TableCreator::FillCopyTargetLists()
{
    if (cboNumberOfRows->currentText().isEmpty() || cboNumberOfColumns->currentText().isEmpty()) return;
    ReadTableSize();
    fill_numbers(frmCopyCell->cboToRow, Cells.intNumRows);
    fill_numbers(frmCopyCell->cboToCol, Cells.intNumCols);
}

void TableCreator::resize_reaction()
{
    FitCellsToGrid();
    ApplyPlaceMarkers();
    FillCopyTargetLists();
    if (main_.isVisible()) main_.FocusTabStrip();
}

void TableCreator::DrawTable()
{
    if (!main_.blnStartupCompleted) return;
    ReadTableSize();
    picTable->DrawTable(main_.lngTextColors[3], main_.lngBackgroundColors[3]);
}

bool TableCreator::HighlightCell(int& row, int& col)
{
    const bool visible = picTable->HighlightCell(row, col);
    if (!visible) {
        intToRow = row;
        intToCol = col;
    }
    return visible;
}

TableOptions TableCreator::options() const
{
    TableOptions options;
    options.add_html_wrapper = chkAddHTMLWrapper4->isChecked();
    options.center_table = chkCenterTable4->isChecked();
    options.place_markers = chkAddPlaceMarkers->isChecked();
    options.use_table_colours = UsesSpecifiedTableColors();
    options.text_colour = main_.lngTextColors[3];
    options.background_colour = main_.lngBackgroundColors[3];
    options.layout = {main_.intTableWidth[1], main_.intTableWidthInPixels[1], main_.intTableBorder[1],
                      main_.intTableCellPadding[1], main_.intTableCellSpacing[1]};
    return options;
}

bool TableCreator::UsesSpecifiedTableColors() const { return main_.chkUseSpecifiedColors[3]->isChecked(); }

SpecifyColorsDialog& TableCreator::ColourChooser()
{
    if (main_.frmSpecifyColors == nullptr) main_.frmSpecifyColors = new SpecifyColorsDialog(&main_);
    return *main_.frmSpecifyColors;
}

} // namespace velmora
