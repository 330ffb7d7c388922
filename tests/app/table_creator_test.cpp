// The Table Creator tab driven as a user does: the grid as it is painted, clicks
// on it, the cell and copy dialogs with their checks, the size lists and the
// place markers.
#include "tablecreator/cell_info_dialog.h"
#include "tablecreator/copy_cell_dialog.h"
#include "shell/main_window.h"
#include "colours/specify_colors_dialog.h"
#include "tablecreator/table_creator.h"
#include "table/table_file.h"
#include "tablecreator/table_grid.h"
#include "table/table_html_writer.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using velmora::MainWindow;
using velmora::TableCell;
using velmora::TableCreator;

namespace {

// The frame around the drawing area of the grid.
constexpr int kFrame = 2;

// Shows the Table Creator tab with the grid at its smallest size: a drawing
// area of 516 x 231 pixels.
TableCreator& table_tab(MainWindow& w)
{
    w.SSTab1->setCurrentIndex(5);
    w.table_creator->picTable->setFixedSize(520, 235);
    w.table_creator->DrawTable();
    return *w.table_creator;
}

QColor pixel(const TableCreator& t, int x, int y)
{
    return t.picTable->grab().toImage().pixelColor(x + kFrame, y + kFrame);
}

const QColor white(255, 255, 255);
const QColor inverted_white(127, 127, 127);
const QColor light_grey(192, 192, 192);

// Releases a mouse button over the grid at a point of its drawing area and
// runs action on the dialog the click opens; a dialog that action leaves
// open is cancelled.
template <class Dialog>
void click_grid(TableCreator& t, QPoint at, Qt::MouseButton button, Dialog* dialog,
                const std::function<void(Dialog&)>& action)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = dialog->isVisible();
        action(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(t.picTable, button, {}, at + QPoint(kFrame, kFrame));
    QVERIFY(opened);
}

void edit_cell(TableCreator& t, QPoint at, const std::function<void(velmora::CellInfoDialog&)>& action)
{
    click_grid<velmora::CellInfoDialog>(t, at, Qt::LeftButton, t.frmCellInfo, action);
}

void copy_cell(TableCreator& t, QPoint at, const std::function<void(velmora::CopyCellDialog&)>& action)
{
    click_grid<velmora::CopyCellDialog>(t, at, Qt::RightButton, t.frmCopyCell, action);
}

// A point inside the cell (r, c) of a 6 x 6 table in the smallest grid.
QPoint inside(int r, int c) { return {14 + (c - 1) * 84 + 10, 14 + (r - 1) * 36 + 10}; }

void select_size(QComboBox* list, int n)
{
    list->setCurrentIndex(n - 1);
}

// The whole design and its settings as the tab shows them.
velmora::TableFile shown_table(MainWindow& w)
{
    TableCreator& t = *w.table_creator;
    t.ReadTableSize();
    velmora::TableOptions options;
    options.add_html_wrapper = t.chkAddHTMLWrapper4->isChecked();
    options.center_table = t.chkCenterTable4->isChecked();
    options.place_markers = t.chkAddPlaceMarkers->isChecked();
    options.use_table_colours = w.chkUseSpecifiedColors[3]->isChecked();
    options.text_colour = w.lngTextColors[3];
    options.background_colour = w.lngBackgroundColors[3];
    options.layout = {w.intTableWidth[1], w.intTableWidthInPixels[1], w.intTableBorder[1], w.intTableCellPadding[1],
                      w.intTableCellSpacing[1]};
    return {options, t.Cells, w.txbOutputFile[4]->text().toStdString()};
}

// A design with a spanning header, coloured cells, a font, and options set.
void design_a_table(MainWindow& w)
{
    TableCreator& t = *w.table_creator;
    select_size(t.cboNumberOfRows, 4);
    select_size(t.cboNumberOfColumns, 5);
    t.Cells.ChangeSpan(1, 1, 1, 5);
    t.Cells.cell(1, 1).Content = "Fruit \"prices\"";
    t.Cells.cell(1, 1).Align = 2;
    for (int c = 1; c <= 5; ++c) {
        t.Cells.cell(2, c).BackgroundColor = 0x00FFFF;
        t.Cells.cell(2, c).TextColor = 0;
        t.Cells.cell(2, c).FontFace = "Georgia";
    }
    t.Cells.cell(3, 2).Content = "line one\r\nline two, and more";
    t.Cells.cell(4, 5).Width = 20;
    t.Cells.cell(4, 5).WidthInPixels = 0;
    t.chkAddHTMLWrapper4->setChecked(true);
    t.chkAddPlaceMarkers->setChecked(true);
    w.chkUseSpecifiedColors[3]->setChecked(true);
    w.lngBackgroundColors[3] = 0xEEEEEE;
    w.intTableBorder[1] = 0;
    w.txbOutputFile[4]->setText("/somewhere/fruit, 2026.htm");
    t.DrawTable();
}

} // namespace

class TableCreatorTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void starts_as_an_empty_six_by_six_table()
    {
        MainWindow& w = start();
        TableCreator& t = *w.table_creator;
        QCOMPARE(t.cboNumberOfRows->count(), 20);
        QCOMPARE(t.cboNumberOfRows->currentText(), QString("6"));
        QCOMPARE(t.cboNumberOfColumns->currentText(), QString("6"));
        QCOMPARE(t.frmCopyCell->cboToRow->count(), 6);
        QCOMPARE(t.frmCellInfo->cboAlign->count(), 4);
        QCOMPARE(t.frmCellInfo->cboVAlign->itemText(3), QString("bottom"));
        QVERIFY(!w.cmdPerformOperation[4]->isEnabled());  // no output file yet
        QCOMPARE(t.picTable->toolTip(),
                 QString("Left click to type a value into this cell (or to specify other cell data), right click "
                         "to copy this cell to other cells."));
    }

    void paints_the_grid_by_its_layout()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // 6 x 6: columns 84 wide reach the right edge, rows 36 high leave a
        // grey band from y = 230.
        QCOMPARE(t.picTable->layout().W, 84);
        QCOMPARE(t.picTable->layout().H, 36);
        QCOMPARE(pixel(t, 20, 20), white);
        QCOMPARE(pixel(t, 97, 20), inverted_white);   // gap between columns 1 and 2
        QCOMPARE(pixel(t, 20, 49), inverted_white);   // gap between rows 1 and 2
        QCOMPARE(pixel(t, 300, 230), light_grey);
        QCOMPARE(pixel(t, 515, 100), white);          // no band on the right
        QCOMPARE(t.Cells.cell(1, 1).Right, 96);
        QCOMPARE(t.Cells.cell(2, 1).Top, 50);

        // A cell of its own colours spanning 2 rows and 3 columns covers
        // the gaps inside it and shows its colour.
        TableCell& owner = t.Cells.cell(2, 2);
        owner.TextColor = 0;
        owner.BackgroundColor = 0x0000FF;  // red
        t.Cells.ChangeSpan(2, 2, 2, 3);
        // A black table background turns the gaps a middle grey of 128.
        w.lngBackgroundColors[3] = 0;
        t.DrawTable();
        QCOMPARE(pixel(t, 181, 60), QColor(255, 0, 0));  // inside, on a column gap
        QCOMPARE(pixel(t, 100, 85), QColor(255, 0, 0));  // inside, on a row gap
        QCOMPARE(pixel(t, 349, 60), QColor(128, 128, 128));  // the gap after it
        QCOMPARE(pixel(t, 20, 20), QColor(0, 0, 0));

        // An outline in the table text colour around the clicked cell.
        w.lngBackgroundColors[3] = 0xFFFFFF;
        w.lngTextColors[3] = 0x00FF00;
        t.DrawTable();
        int row = 3;
        int col = 3;
        QVERIFY(!t.HighlightCell(row, col));
        QCOMPARE(std::pair(t.intToRow, t.intToCol), std::pair(2, 2));
        QCOMPARE(pixel(t, 98, 70), QColor(0, 0, 0));  // the owner's own text colour
        QCOMPARE(pixel(t, 100, 70), QColor(255, 0, 0));
        row = 1;
        col = 1;
        QVERIFY(t.HighlightCell(row, col));
        QCOMPARE(pixel(t, 14, 30), QColor(0, 255, 0));
        QCOMPARE(pixel(t, 96, 48), QColor(0, 255, 0));
        QCOMPARE(pixel(t, 50, 30), white);

        // 20 x 20: columns 25 wide end at 512, a grey band from 514; rows
        // 11 high run past the bottom, so there is no band there.
        select_size(t.cboNumberOfRows, 20);
        select_size(t.cboNumberOfColumns, 20);
        QCOMPARE(t.picTable->layout().W, 25);
        QCOMPARE(t.picTable->layout().X, 512);
        QCOMPARE(pixel(t, 514, 100), light_grey);
        QCOMPARE(pixel(t, 513, 100), inverted_white);
        QCOMPARE(pixel(t, 500, 225), white);
    }

    void the_grid_grows_with_the_window()
    {
        MainWindow& w = start();
        TableCreator& t = *w.table_creator;
        w.SSTab1->setCurrentIndex(5);
        w.resize(w.width() + 400, w.height() + 300);
        QApplication::processEvents();
        QVERIFY(t.picTable->width() > 520);
        QVERIFY(t.picTable->layout().W > 84);
        QCOMPARE(t.Cells.cell(1, 2).Left, 14 + t.picTable->layout().W);
    }

    void a_click_hits_a_cell_up_to_its_edge_but_not_a_gap()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        for (const QPoint gap : {QPoint(181, 60), QPoint(60, 49), QPoint(5, 60), QPoint(60, 5), QPoint(300, 230)}) {
            t.intRow = 0;
            QTest::mouseClick(t.picTable, Qt::LeftButton, {}, gap + QPoint(kFrame, kFrame));
            QCOMPARE(t.intRow, 0);
        }
        edit_cell(t, QPoint(182, 50), [](velmora::CellInfoDialog& d) {
            QCOMPARE(d.lblCellAt->text(),
                     QString("Specify size, font, content, alignment, width and colors of cell at row  2 column 3"));
            QCOMPARE(d.cboRowSpan->count(), 5);
            QCOMPARE(d.cboColSpan->count(), 4);
        });
        QCOMPARE(std::pair(t.intRow, t.intCol), std::pair(2, 3));

        // Anywhere on a spanning cell opens its owner.
        t.Cells.ChangeSpan(2, 2, 2, 2);
        t.DrawTable();
        edit_cell(t, inside(3, 3), [](velmora::CellInfoDialog& d) {
            QCOMPARE(d.cboRowSpan->currentText(), QString("2"));
            QCOMPARE(d.cboColSpan->count(), 5);
        });
        QCOMPARE(std::pair(t.intRow, t.intCol), std::pair(2, 2));
    }

    void the_cell_dialog_stores_what_it_accepts()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(t, inside(1, 1), [](velmora::CellInfoDialog& d) {
            d.txbCellContent->setText("  <b>Head</b> ");
            d.cboRowSpan->setCurrentIndex(1);
            d.cboColSpan->setCurrentIndex(2);
            d.cboAlign->setCurrentIndex(2);
            d.cboVAlign->setCurrentIndex(3);
            d.txbWidth->setText("100.4");
            d.optPercent->setChecked(true);
            d.txbHeight->setText("40");
            d.txbFontFace->setText(" \"Times New Roman\" ");
            d.txbFontSize->setText("+2");
            d.cmdAccept->click();
        });
        const TableCell& cell = t.Cells.cell(1, 1);
        QCOMPARE(cell.Content, std::string("<b>Head</b>"));
        QCOMPARE(std::pair(cell.RowSpan, cell.ColSpan), std::pair(2, 3));
        QCOMPARE(t.Cells.cell(2, 3).OwnerCol, 1);
        QCOMPARE(std::pair(cell.Align, cell.VAlign), std::pair(2, 3));
        QCOMPARE(std::pair(cell.Width, cell.WidthInPixels), std::pair(100, 0));
        QCOMPARE(std::pair(cell.Height, cell.HeightInPixels), std::pair(40, 1));
        QCOMPARE(cell.FontFace, std::string("Times New Roman"));
        QCOMPARE(cell.FontSize, std::string("+2"));
        QVERIFY(!cell.has_own_colours());
    }

    void the_cell_dialog_refuses_sizes_out_of_range()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        struct Entry {
            const char* width;
            const char* height;
            bool percent;
            const char* font_size;
            const char* message;  // empty when accepted
        };
        for (const Entry& e : std::vector<Entry>{
                 {"50%", "", true, "", ""},
                 {"0.5", "", true, "", " Width in percent must be in the range 1 through 100."},
                 {"abc", "", true, "", " Width in percent must be in the range 1 through 100."},
                 {"5", "", false, "", " Width in pixels must be in the range 10 through 1000."},
                 {"1000", "", false, "", ""},
                 {"1001", "", false, "", " Width in pixels must be in the range 10 through 1000."},
                 {"", "101", true, "", " Height in percent must be in the range 1 through 100."},
                 {"", "9.4", false, "", " Height in pixels must be in the range 10 through 1000."},
                 {"", "", false, "3", ""},
                 {"", "", false, "-1", ""},
                 {"", "", false, "+0", ""},
                 {"", "", false, "+06", ""},
                 {"", "", false, "+", ""},
                 {"", "", false, " 4 ", ""},
                 {"", "", false, "7", "Proposed font size is inadmissible."},
                 {"", "", false, "0", "Proposed font size is inadmissible."},
                 {"", "", false, "10", "Proposed font size is inadmissible."},
                 {"", "", false, "+7", "Proposed font size is inadmissible."},
                 {"", "", false, "3a", "Proposed font size is inadmissible."},
                 {"", "", false, "3.5", "Proposed font size is inadmissible."},
                 {"", "", false, "--3", "Proposed font size is inadmissible."},
                 {"", "", false, "+-3", "Proposed font size is inadmissible."},
             }) {
            scripted.messages.clear();
            bool stayed_open = false;
            edit_cell(t, inside(1, 1), [&](velmora::CellInfoDialog& d) {
                d.txbWidth->setText(e.width);
                d.txbHeight->setText(e.height);
                (e.percent ? d.optPercent : d.optPixels)->setChecked(true);
                (e.percent ? d.optPerCentHeight : d.optPixelHeight)->setChecked(true);
                d.txbFontSize->setText(e.font_size);
                d.cmdAccept->click();
                stayed_open = d.isVisible();
            });
            const QString expected(e.message);
            QVERIFY2(stayed_open == !expected.isEmpty(), e.font_size);
            if (expected.isEmpty()) {
                QVERIFY(scripted.messages.empty());
            } else {
                QCOMPARE(scripted.messages.size(), std::size_t(1));
                QCOMPARE(scripted.messages[0].text, expected);
                QCOMPARE(scripted.messages[0].title, QString("Inadmissible input"));
            }
        }
        QCOMPARE(t.Cells.cell(1, 1).FontSize, std::string("4"));
    }

    void an_overlapping_span_is_refused_naming_its_owner()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.Cells.ChangeSpan(2, 2, 2, 2);
        t.DrawTable();
        edit_cell(t, inside(1, 1), [&](velmora::CellInfoDialog& d) {
            d.cboRowSpan->setCurrentIndex(1);
            d.cboColSpan->setCurrentIndex(1);
            d.cmdAccept->click();
            QVERIFY(d.isVisible());
            QCOMPARE(scripted.messages.back().text,
                     QString("Proposed cell size is inadmissible because the resulting cell would overlap with the "
                             "cell at row 2 column 2."));
            // A span swallowing the whole 2 x 2 is admitted.
            d.cboRowSpan->setCurrentIndex(2);
            d.cboColSpan->setCurrentIndex(2);
            d.cmdAccept->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(t.Cells.cell(2, 2).RowSpan, 0);
        QCOMPARE(t.Cells.cell(3, 3).OwnerRow, 1);
    }

    void enter_moves_on_in_the_sizes_and_accepts_in_the_content()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(t, inside(1, 1), [](velmora::CellInfoDialog& d) {
            QCOMPARE(d.focusWidget(), d.txbCellContent);
            d.txbWidth->setFocus();
            d.txbWidth->setText("50");
            QTest::keyClick(d.txbWidth, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.cmdAccept);
            d.txbCellContent->setFocus();
            d.txbCellContent->setText("typed");
            QTest::keyClick(d.txbCellContent, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(t.Cells.cell(1, 1).Content, std::string("typed"));
        QCOMPARE(t.Cells.cell(1, 1).Width, 50);
    }

    void a_damaged_design_opens_and_edits_without_harm()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // Spans past the table, an alignment no list can show, and two cells
        // that name each other as owners.
        TableCell& wide = t.Cells.cell(1, 1);
        wide.RowSpan = 30;
        wide.ColSpan = 9;
        wide.Align = 9;
        wide.VAlign = -4;
        for (auto [r, c, owner_r, owner_c] : {std::tuple{5, 5, 5, 6}, {5, 6, 5, 5}}) {
            TableCell& cell = t.Cells.cell(r, c);
            cell.RowSpan = cell.ColSpan = 0;
            cell.OwnerRow = owner_r;
            cell.OwnerCol = owner_c;
        }
        t.Cells.cell(6, 6).OwnerRow = 99;
        t.DrawTable();
        edit_cell(t, QPoint(20, 20), [](velmora::CellInfoDialog& d) {
            QCOMPARE(d.cboRowSpan->currentText(), QString("6"));
            QCOMPARE(d.cboColSpan->currentText(), QString("6"));
            QCOMPARE(d.cboAlign->currentIndex(), 0);
            d.cboRowSpan->setCurrentIndex(0);
            d.cboColSpan->setCurrentIndex(0);
            d.cmdAccept->click();
        });
        QCOMPARE(std::pair(wide.RowSpan, wide.ColSpan), std::pair(1, 1));
        QCOMPARE(wide.Align, 0);
        copy_cell(t, inside(4, 4), [](velmora::CopyCellDialog& d) {
            d.optToOneCell->click();
            d.cboToRow->setCurrentIndex(4);
            d.cboToCol->setCurrentIndex(4);
            d.chkContent->click();
            d.cmdDoCopy->click();
        });
        QCOMPARE(t.Cells.cell(5, 5).RowSpan, 0);
    }

    void clear_cell_then_cancel_changes_nothing()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        TableCell& cell = t.Cells.cell(2, 2);
        cell.Content = "kept";
        cell.TextColor = 0xFF;
        cell.BackgroundColor = 0xFF00;
        cell.Align = 1;
        edit_cell(t, inside(2, 2), [](velmora::CellInfoDialog& d) {
            QVERIFY(d.chkUseSpecifiedCellColors->isChecked());
            QCOMPARE(d.lblCellTextHex->text(), QString("#FF0000"));
            d.cmdResetCell->click();
            QVERIFY(d.txbCellContent->text().isEmpty());
            QVERIFY(!d.chkUseSpecifiedCellColors->isChecked());
            QVERIFY(!d.cmdSpecifyCellColors->isEnabled());
            QCOMPARE(d.lblCellTextHex->text(), QString("page default"));
            QCOMPARE(d.cboAlign->currentIndex(), 0);
            d.cmdCancel->click();
        });
        QCOMPARE(cell.Content, std::string("kept"));
        QCOMPARE(cell.TextColor, 0xFF);
        QCOMPARE(cell.Align, 1);

        // Closing by the frame is Cancel too, and the dialog comes back whole.
        edit_cell(t, inside(2, 2), [](velmora::CellInfoDialog& d) {
            d.txbCellContent->setText("changed");
            d.close();
        });
        QCOMPARE(cell.Content, std::string("kept"));
        edit_cell(t, inside(2, 2), [](velmora::CellInfoDialog& d) { QCOMPARE(d.cboAlign->count(), 4); });
    }

    void cell_colours_come_from_the_colour_chooser()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(t, inside(1, 2), [&](velmora::CellInfoDialog& d) {
            QCOMPARE(d.lblCellTextHex->text(), QString("page default"));
            d.chkUseSpecifiedCellColors->click();
            QCOMPARE(d.lblCellTextHex->text(), QString("table default"));
            QTimer::singleShot(0, [&] {
                QCOMPARE(w.frmSpecifyColors->lblWhatThisIs->text(), QString("Colors for cell at row 1 column 2"));
                w.frmSpecifyColors->txbRed[1]->setText("200");
                w.frmSpecifyColors->cmdAccept->click();
            });
            d.cmdSpecifyCellColors->click();
            QCOMPARE(d.lblCellBackgroundHex->text(), QString("#C8FFFF"));
            d.cmdAccept->click();
        });
        QCOMPARE(t.Cells.cell(1, 2).BackgroundColor, 0xFFFFC8);
        QCOMPARE(t.Cells.cell(1, 2).TextColor, 0);
        QCOMPARE(pixel(t, inside(1, 2).x(), inside(1, 2).y() + 12), QColor(200, 255, 255));

        // Unchecking the box before Accept leaves the cell without colours.
        edit_cell(t, inside(1, 2), [](velmora::CellInfoDialog& d) {
            d.chkUseSpecifiedCellColors->click();
            d.cmdAccept->click();
        });
        QVERIFY(!t.Cells.cell(1, 2).has_own_colours());
    }

    void place_markers_follow_the_box_the_size_and_the_dialog()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        w.Label2[4]->setText("old result");
        t.chkAddPlaceMarkers->click();
        QCOMPARE(t.Cells.cell(6, 6).Content, std::string("R6C6"));
        QVERIFY(w.Label2[4]->text().isEmpty());
        select_size(t.cboNumberOfColumns, 8);
        QCOMPARE(t.Cells.cell(1, 8).Content, std::string("R1C8"));
        QCOMPARE(t.frmCopyCell->cboToCol->count(), 8);
        QCOMPARE(t.frmCopyCell->cboToCol->currentIndex(), -1);

        // A marker shows as an empty box, and an empty content takes it back.
        edit_cell(t, inside(2, 2), [](velmora::CellInfoDialog& d) {
            QVERIFY(d.txbCellContent->text().isEmpty());
            d.cmdAccept->click();
        });
        QCOMPARE(t.Cells.cell(2, 2).Content, std::string("R2C2"));

        t.Cells.cell(3, 3).Content = "R3C3x";
        t.chkAddPlaceMarkers->click();
        QCOMPARE(t.Cells.cell(1, 8).Content, std::string());
        QCOMPARE(t.Cells.cell(3, 3).Content, std::string("R3C3x"));

        // Cells cut off by a smaller size lose their content for good.
        t.Cells.cell(6, 1).Content = "gone";
        select_size(t.cboNumberOfRows, 4);
        select_size(t.cboNumberOfRows, 6);
        QCOMPARE(t.Cells.cell(6, 1).Content, std::string());
    }

    void the_page_options_reset_the_result()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        for (QCheckBox* box : {t.chkAddHTMLWrapper4, t.chkCenterTable4}) {
            w.Label2[4]->setText("old result");
            box->click();
            QVERIFY(w.Label2[4]->text().isEmpty());
        }
    }

    void copies_a_font_to_a_whole_row()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.Cells.cell(2, 1).FontFace = "Arial";
        t.Cells.cell(2, 1).Width = 30;
        t.Cells.ChangeSpan(1, 3, 2, 1);  // (2, 3) is covered
        t.DrawTable();
        copy_cell(t, inside(2, 1), [](velmora::CopyCellDialog& d) {
            QCOMPARE(d.lblOfCellAt->text(), QString("of cell at row 2 column 1"));
            QCOMPARE(d.txbFontFace->text(), QString("Arial"));
            QCOMPARE(d.lblWidth->text(), QString("Width = 30 pixels"));
            QCOMPARE(d.lblAlign->text(), QString("Align =  "));
            QVERIFY(d.optToOneCell->isChecked());
            QCOMPARE(d.cboToRow->currentIndex(), 1);
            QCOMPARE(d.cboToCol->currentIndex(), 1);
            d.chkFont->click();
            d.optToAllCellsInRow->click();
            QCOMPARE(d.optToAllCellsInRow->text(), QString("to all cells in row 2"));
            QVERIFY(!d.cboToRow->isEnabled());
            QVERIFY(d.cmdDoCopy->isEnabled());
            d.cmdDoCopy->click();
        });
        for (int c : {1, 2, 4, 5, 6}) QCOMPARE(t.Cells.cell(2, c).FontFace, std::string("Arial"));
        QCOMPARE(t.Cells.cell(2, 3).FontFace, std::string());
        QCOMPARE(t.Cells.cell(1, 3).FontFace, std::string());
        QCOMPARE(t.Cells.cell(1, 1).FontFace, std::string());
        QCOMPARE(t.Cells.cell(2, 2).Width, -1);
    }

    void copy_dialog_refusals_and_targets()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.Cells.ChangeSpan(1, 2, 2, 2);
        t.DrawTable();
        copy_cell(t, inside(6, 6), [&](velmora::CopyCellDialog& d) {
            // No target below or right of the last cell.
            QCOMPARE(d.cboToRow->currentIndex(), -1);
            QVERIFY(!d.cmdDoCopy->isEnabled());
            d.chkHeight->click();
            d.optToAllCellsInColumn->click();
            QVERIFY(d.cmdDoCopy->isEnabled());
            d.cmdDoCopy->click();
            QVERIFY(d.isVisible());
            QCOMPARE(scripted.messages.back().text,
                     QString("At least one of font, content, colors,\r\nalignment and width must be checked."));
            QCOMPARE(scripted.messages.back().title, QString("Error"));
            d.chkHeight->click();
            d.chkContent->click();
            d.optToOneCell->click();
            d.cboToRow->setCurrentIndex(5);
            QVERIFY(!d.cmdDoCopy->isEnabled());
            d.cboToCol->setCurrentIndex(5);
            QVERIFY(d.cmdDoCopy->isEnabled());
            d.cmdDoCopy->click();
            QCOMPARE(scripted.messages.back().text, QString("Cell is being copied to itself."));
            QVERIFY(d.isVisible());
            // A covered target moves the lists to its owner.
            d.cboToRow->setCurrentIndex(1);
            d.cboToCol->setCurrentIndex(2);
            QCOMPARE(d.cboToRow->currentIndex(), 0);
            QCOMPARE(d.cboToCol->currentIndex(), 1);
            d.close();
        });
        QCOMPARE(t.Cells.cell(1, 2).Content, std::string());

        // The right neighbour is covered: no default target.
        copy_cell(t, inside(2, 1), [](velmora::CopyCellDialog& d) { QCOMPARE(d.cboToCol->currentIndex(), -1); });
    }

    void copying_colours_to_the_table_makes_them_the_table_colours()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.Cells.cell(3, 3).TextColor = 0xFFFFFF;
        t.Cells.cell(3, 3).BackgroundColor = 0x0000FF;
        t.Cells.cell(1, 1).TextColor = 0;
        t.Cells.cell(1, 1).BackgroundColor = 0;
        copy_cell(t, inside(3, 3), [](velmora::CopyCellDialog& d) {
            d.chkColors->click();
            d.optToAllCellsInTable->click();
            d.cmdDoCopy->click();
        });
        QCOMPARE(w.lngBackgroundColors[3], 0x0000FF);
        QVERIFY(w.chkUseSpecifiedColors[3]->isChecked());
        QVERIFY(w.cmdSpecifyColors[3]->isEnabled());
        QVERIFY(!t.Cells.cell(1, 1).has_own_colours());
        QVERIFY(!t.Cells.cell(3, 3).has_own_colours());
        QCOMPARE(pixel(t, 20, 20), QColor(255, 0, 0));
    }

    void create_table_writes_the_design_and_offers_to_view_it()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        w.txbOutputFile[4]->setText(file("fruit.htm"));
        QVERIFY(w.cmdPerformOperation[4]->isEnabled());
        QCOMPARE(w.cmdPerformOperation[4]->text(), QString("Create table"));
        QTest::mouseClick(w.cmdPerformOperation[4], Qt::LeftButton);
        QCOMPARE(w.Label2[4]->text(), QString("HTML for table written."));
        QVERIFY(w.blnOutputCreated[4]);
        QCOMPARE(prompt.times_asked, 1);
        const velmora::TableFile shown = shown_table(w);
        QCOMPARE(read(file("fruit.htm")).toStdString(), velmora::TableHtml(t.Cells, shown.options));
        QVERIFY(read(file("fruit.htm")).contains("<td colspan=\"5\" align=\"center\"><font color=\"#000000\">Fruit \"prices\"</font></td>"));

        // A name that cannot be written as a file: a folder.
        w.txbOutputFile[4]->setText(file("no such folder") + "/x.htm");
        QDir().mkpath(file("no such folder") + "/x.htm");
        scripted.answers = {velmora::MessageAnswer::yes};
        QTest::mouseClick(w.cmdPerformOperation[4], Qt::LeftButton);
        QCOMPARE(w.Label2[4]->text(), QString("Failure: Nothing written"));
        QVERIFY(!w.blnOutputCreated[4]);
    }

    void a_saved_table_loads_back_unchanged()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        const std::string saved = velmora::TableFileText(shown_table(w));

        // A cancelled save writes nothing and keeps the proposed name.
        QTest::mouseClick(t.cmdSaveLoad[0], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().title, QString("Save table as"));
        QVERIFY(scripted.dialogs.back().confirm_overwrite);
        QVERIFY(t.strTableFileName.isEmpty());

        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(t.cmdSaveLoad[0], Qt::LeftButton);
        QCOMPARE(t.strTableFileName, file("fruit.tbl"));
        QCOMPARE(read(file("fruit.tbl")).toStdString(), saved);
        QTest::mouseClick(t.cmdSaveLoad[0], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().proposed_name, file("fruit.tbl"));

        // New answered No or Cancel changes nothing; Yes clears the cells
        // and keeps the size.
        for (auto answer : {velmora::MessageAnswer::no, velmora::MessageAnswer::cancel}) {
            scripted.answers = {answer};
            QTest::mouseClick(t.cmdSaveLoad[2], Qt::LeftButton);
            QCOMPARE(scripted.messages.back().text, QString("Clear table and start anew?"));
            QCOMPARE(scripted.messages.back().title, QString("New table"));
            QCOMPARE(velmora::TableFileText(shown_table(w)), saved);
        }
        scripted.answers = {velmora::MessageAnswer::yes};
        QTest::mouseClick(t.cmdSaveLoad[2], Qt::LeftButton);
        QCOMPARE(t.Cells.intNumCols, 5);
        QCOMPARE(t.Cells.cell(1, 1).ColSpan, 1);
        QCOMPARE(t.Cells.cell(1, 1).Content, std::string());
        QVERIFY(!t.chkAddHTMLWrapper4->isChecked());
        QCOMPARE(w.lngBackgroundColors[3], 0xFFFFFF);

        select_size(t.cboNumberOfRows, 2);
        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(t.cmdSaveLoad[1], Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().title, QString("Load table"));
        QCOMPARE(velmora::TableFileText(shown_table(w)), saved);
        QCOMPARE(t.cboNumberOfRows->currentText(), QString("4"));
        QCOMPARE(t.strTableFileName, file("fruit.tbl"));
        QCOMPARE(pixel(t, 20, 80), QColor(255, 255, 0));  // row 2
    }

    void a_damaged_table_file_is_refused_and_the_grid_starts_anew()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        scripted.chosen_files = {write("broken.tbl", " 0             0             0 \r\n 0             6 \r\n")};
        QTest::mouseClick(t.cmdSaveLoad[1], Qt::LeftButton);
        QCOMPARE(scripted.messages.back().text, QString("Error when attempting to load table."));
        QCOMPARE(scripted.messages.back().title, QString("Load table error"));
        QCOMPARE(t.cboNumberOfRows->currentText(), QString("6"));
        QCOMPARE(t.cboNumberOfColumns->currentText(), QString("6"));
        QCOMPARE(t.Cells.cell(1, 1).ColSpan, 1);
        QCOMPARE(t.Cells.cell(2, 1).Content, std::string());
        QCOMPARE(pixel(t, 20, 20), QColor(238, 238, 238));
    }

    void a_failed_save_says_so_and_keeps_the_last_name()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        scripted.chosen_files = {file("missing folder/t.tbl")};
        QTest::mouseClick(t.cmdSaveLoad[0], Qt::LeftButton);
        QCOMPARE(scripted.messages.back().text, QString("Error when attempting to save table."));
        QCOMPARE(scripted.messages.back().title, QString("Save table error"));
        QVERIFY(t.strTableFileName.isEmpty());
    }
};

QTEST_MAIN(TableCreatorTest)
#include "table_creator_test.moc"
