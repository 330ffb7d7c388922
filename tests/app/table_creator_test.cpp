// The Table Creator tab driven as a user does: the grid as it is painted, clicks
// on it, the cell and copy dialogs with their checks, the size lists and the
// place markers.
#include "colours/specify_colors_dialog.h"
#include "table/table_html_writer.h"
#include "table_creator_driver.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using velmora::ColourChoice;
using velmora::ColourSet;
using velmora::MainWindow;
using velmora::TableCell;
using velmora::TableCreator;
using velmora::Tool;
using velmora::test::click_grid;
using velmora::test::control;
using velmora::test::copy_cell;
using velmora::test::design_a_table;
using velmora::test::edit_cell;
using velmora::test::grid;
using velmora::test::inside;
using velmora::test::inverted_white;
using velmora::test::light_grey;
using velmora::test::output_field;
using velmora::test::pixel;
using velmora::test::result_line;
using velmora::test::run_button;
using velmora::test::save_load_button;
using velmora::test::select_size;
using velmora::test::set_table_colours;
using velmora::test::show_tab;
using velmora::test::shown_table;
using velmora::test::table_tab;
using velmora::test::white;

// The tests work the tab through its widgets, the cell and copy dialogs, and points on the grid,
// then compare the design, the painted pixels or the files written. Pixel tests rest on fixed
// positions in the 6 x 6 grid, where column c ends at x = 12 + 84c and row r at y = 12 + 36r, each
// followed by a gap of one pixel. Answers to messages and file dialogs are queued in the fixture
// before the click that needs them, and what was shown is read from its records afterwards. A
// change made directly in the design needs DrawTable before the grid is clicked or read. Checks
// that fail inside a dialog callback leave only the callback, so outcomes are checked again
// outside it.
class TableCreatorTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and again before every data row, with cleanup after
    // each, so a row never sees messages or windows of an earlier one.
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void starts_as_an_empty_six_by_six_table()
    {
        MainWindow& w = start();
        auto* rows = control<QComboBox>(w, "cboNumberOfRows");
        // The list offers every size from 1 to 20, whatever the current size is, while the copy
        // dialog's list below follows the table and holds 6 rows.
        QCOMPARE(rows->count(), 20);
        QCOMPARE(rows->currentText(), QString("6"));
        QCOMPARE(control<QComboBox>(w, "cboNumberOfColumns")->currentText(), QString("6"));
        const auto& copy_dialog = *control<velmora::CopyCellDialog>(w, "frmCopyCell");
        QCOMPARE(control<QComboBox>(copy_dialog, "cboToRow")->count(), 6);
        const auto& cell_dialog = *control<velmora::CellInfoDialog>(w, "frmCellInfo");
        QCOMPARE(control<QComboBox>(cell_dialog, "cboAlign")->count(), 4);
        // The index in these lists is the value stored in the cell, so the order of the entries
        // matters: index 3 has to be "bottom".
        QCOMPARE(control<QComboBox>(cell_dialog, "cboVAlign")->itemText(3), QString("bottom"));
        QVERIFY(!run_button(w, Tool::table_creator)->isEnabled()); // no output file yet
    }

    // Checks single pixels on both sides of the edges that matter, so a layout wrong by one pixel
    // is noticed. The table is drawn in four states: plain, with a coloured span, with outlines
    // and at 20 x 20.
    void paints_the_grid_by_its_layout()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        velmora::TableGrid& g = grid(w);
        // 6 x 6: columns 84 wide reach the right edge, rows 36 high leave a
        // grey band from y = 230.
        QCOMPARE(g.layout().W, 84);
        QCOMPARE(g.layout().H, 36);
        QCOMPARE(pixel(w, 20, 20), white);
        // Column 1 ends at 12 + 84 = 96 and column 2 starts at 98, which leaves x = 97 for the
        // gap. By the same count row 1 ends at 48 and row 2 starts at 50.
        QCOMPARE(pixel(w, 97, 20), inverted_white); // gap between columns 1 and 2
        QCOMPARE(pixel(w, 20, 49), inverted_white); // gap between rows 1 and 2
        QCOMPARE(pixel(w, 300, 230), light_grey);
        QCOMPARE(pixel(w, 515, 100), white); // no band on the right
        QCOMPARE(t.design().cell(1, 1).Right, 96);
        QCOMPARE(t.design().cell(2, 1).Top, 50);

        // A cell of its own colours spanning 2 rows and 3 columns covers
        // the gaps inside it and shows its colour.
        TableCell& owner = t.design().cell(2, 2);
        owner.TextColor = 0;
        owner.BackgroundColor = 0x0000FF; // red
        // The span covers rows 2 and 3 and columns 2 to 4. Its cell therefore runs from x = 98 to
        // 12 + 4 * 84 = 348, and the first gap after it is at 349.
        t.design().change_span(2, 2, 2, 3);
        // A black table background turns the gaps a middle grey of 128.
        set_table_colours(w, 0, 0);
        t.DrawTable();
        // The gap between columns 2 and 3 would be at x = 181 and the one between rows 2 and 3 at
        // y = 85. Both lie inside the span and must show its red.
        QCOMPARE(pixel(w, 181, 60), QColor(255, 0, 0));     // inside, on a column gap
        QCOMPARE(pixel(w, 100, 85), QColor(255, 0, 0));     // inside, on a row gap
        QCOMPARE(pixel(w, 349, 60), QColor(128, 128, 128)); // the gap after it
        // The table's black reaches the cells without colours of their own, while the owner above
        // keeps its red.
        QCOMPARE(pixel(w, 20, 20), QColor(0, 0, 0));

        // An outline in the table text colour around the clicked cell.
        set_table_colours(w, 0x00FF00, 0xFFFFFF);
        t.DrawTable();
        int row = 3;
        int col = 3;
        // HighlightCell takes its arguments by reference. For the covered cell (3, 3) it returns
        // false and changes them to the owner (2, 2), so they must be variables and are set again
        // before the next call.
        QVERIFY(!g.HighlightCell(row, col));
        QCOMPARE(std::pair(row, col), std::pair(2, 2));
        QCOMPARE(pixel(w, 98, 70), QColor(0, 0, 0)); // the owner's own text colour
        // Two pixels inside the left edge the background shows again, so the outline is thin and
        // does not fill the cell.
        QCOMPARE(pixel(w, 100, 70), QColor(255, 0, 0));
        row = 1;
        col = 1;
        QVERIFY(g.HighlightCell(row, col));
        QCOMPARE(pixel(w, 14, 30), QColor(0, 255, 0));
        // This is the lower right corner of cell (1, 1), and (14, 30) above is on its left edge,
        // so together they show an outline that goes all the way round.
        QCOMPARE(pixel(w, 96, 48), QColor(0, 255, 0));
        QCOMPARE(pixel(w, 50, 30), white);

        // 20 x 20: columns 25 wide end at 512, a grey band from 514; rows
        // 11 high run past the bottom, so there is no band there.
        select_size(w, "cboNumberOfRows", 20);
        select_size(w, "cboNumberOfColumns", 20);
        QCOMPARE(g.layout().W, 25);
        // The last column ends at 12 + 20 * 25 = 512. One gap pixel at 513 follows, and the grey
        // band starts at 514.
        QCOMPARE(g.layout().X, 512);
        QCOMPARE(pixel(w, 514, 100), light_grey);
        QCOMPARE(pixel(w, 513, 100), inverted_white);
        // Row 20 starts at 14 + 19 * 11 = 223 and column 20 at 14 + 19 * 25 = 489, so this point
        // lies in the last cell, which shows although its row is cut.
        QCOMPARE(pixel(w, 500, 225), white);
    }

    void the_grid_grows_with_the_window()
    {
        MainWindow& w = start();
        TableCreator& t = w.table_creator();
        velmora::TableGrid& g = grid(w);
        show_tab(w, Tool::table_creator);
        w.resize(w.width() + 400, w.height() + 300);
        // The new size reaches the grid through events, so they are processed before its width is
        // read.
        QApplication::processEvents();
        QVERIFY(g.width() > 520);
        QVERIFY(g.layout().W > 84);
        // The cells were placed again in the wider columns.
        QCOMPARE(t.design().cell(1, 2).Left - t.design().cell(1, 1).Left, g.layout().W);
    }

    // Each point is one that belongs to no cell: x = 181 lies between columns ending at 180 and
    // starting at 182, and y = 230 is the first row of pixels below the last gap.
    void a_gap_opens_nothing_data()
    {
        QTest::addColumn<QPoint>("gap");
        QTest::newRow("between columns 2 and 3") << QPoint(181, 60);
        QTest::newRow("between rows 1 and 2") << QPoint(60, 49);
        QTest::newRow("left of column 1") << QPoint(5, 60);
        QTest::newRow("above row 1") << QPoint(60, 5);
        QTest::newRow("grey band below the table") << QPoint(300, 230);
    }

    void a_gap_opens_nothing()
    {
        QFETCH(QPoint, gap);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // The current cell is kept for comparison, because a click in a gap must neither open a
        // dialog nor move the position.
        const velmora::CellPosition before = t.current_cell();
        // click_grid returns whether the dialog appeared. The callback is empty because there
        // should be nothing to work.
        QVERIFY(!click_grid<velmora::CellInfoDialog>(w, gap, Qt::LeftButton, "frmCellInfo",
                                                     [](velmora::CellInfoDialog&) {}));
        QCOMPARE(std::pair(t.current_cell().row, t.current_cell().col), std::pair(before.row, before.col));
    }

    void a_click_hits_a_cell_up_to_its_edge()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // The very first pixel of cell (2, 3): its left edge is 14 + 2 * 84 = 182 and its top 14 +
        // 36 = 50. One pixel further left or up is a gap.
        edit_cell(w, QPoint(182, 50), [](velmora::CellInfoDialog& d) {
            QCOMPARE(control<QLabel>(d, "lblCellAt")->text(),
                     QString("Specify size, font, content, alignment, width and colors of cell at row  2 column 3"));
            // The span lists end where the table does: from row 2 of 6 there are 5 possible row
            // spans, and from column 3 there are 4 column spans.
            QCOMPARE(control<QComboBox>(d, "cboRowSpan")->count(), 5);
            QCOMPARE(control<QComboBox>(d, "cboColSpan")->count(), 4);
        });
        QCOMPARE(std::pair(t.current_cell().row, t.current_cell().col), std::pair(2, 3));

        // Anywhere on a spanning cell opens its owner.
        t.design().change_span(2, 2, 2, 2);
        t.DrawTable();
        edit_cell(w, inside(w, 3, 3), [](velmora::CellInfoDialog& d) {
            QCOMPARE(control<QComboBox>(d, "cboRowSpan")->currentText(), QString("2"));
            // The click was in column 3, but the list is made for the owner in column 2, which can
            // span 5 columns. The current cell is the owner afterwards too.
            QCOMPARE(control<QComboBox>(d, "cboColSpan")->count(), 5);
        });
        QCOMPARE(std::pair(t.current_cell().row, t.current_cell().col), std::pair(2, 2));
    }

    // Sets nearly every field once, with input that needs tidying, and then reads the cell. This
    // shows both the tidying and which list index becomes which value.
    void the_cell_dialog_stores_what_it_accepts()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(w, inside(w, 1, 1), [](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText("  <b>Head</b> ");
            // The lists begin with a span of 1, so index 1 means 2 rows and index 2 on the next
            // list means 3 columns.
            control<QComboBox>(d, "cboRowSpan")->setCurrentIndex(1);
            control<QComboBox>(d, "cboColSpan")->setCurrentIndex(2);
            control<QComboBox>(d, "cboAlign")->setCurrentIndex(2);
            control<QComboBox>(d, "cboVAlign")->setCurrentIndex(3);
            // Admitted in percent although it is above 100 as typed, because the cell stores whole
            // numbers and 100.4 becomes 100.
            control<QLineEdit>(d, "txbWidth")->setText("100.4");
            control<QRadioButton>(d, "optPercent")->setChecked(true);
            control<QLineEdit>(d, "txbHeight")->setText("40");
            control<QLineEdit>(d, "txbFontFace")->setText(" \"Times New Roman\" ");
            control<QLineEdit>(d, "txbFontSize")->setText("+2");
            control<QPushButton>(d, "cmdAccept")->click();
        });
        const TableCell& cell = t.design().cell(1, 1);
        // Blanks around the content are cut off, but its tags are kept as typed.
        QCOMPARE(cell.Content, std::string("<b>Head</b>"));
        QCOMPARE(std::pair(cell.RowSpan, cell.ColSpan), std::pair(2, 3));
        // Cell (2, 3) is the far corner of the 2 x 3 span, so its owner column shows that
        // accepting covered the cells and not only noted the size.
        QCOMPARE(t.design().cell(2, 3).OwnerCol, 1);
        QCOMPARE(std::pair(cell.Align, cell.VAlign), std::pair(2, 3));
        QCOMPARE(std::pair(cell.Width, cell.WidthInPixels), std::pair(100, 0));
        // No unit was chosen for the height, so it counts in pixels, while the width above was
        // switched to percent.
        QCOMPARE(std::pair(cell.Height, cell.HeightInPixels), std::pair(40, 1));
        // Both the blanks and the quotation marks around the typed name are gone.
        QCOMPARE(cell.FontFace, std::string("Times New Roman"));
        QCOMPARE(cell.FontSize, std::string("+2"));
        QVERIFY(!cell.has_own_colours());
    }

    // The checks themselves are tested case by case in cell_checks_test;
    // these rows show that the dialog runs them and reacts to their answer.
    void the_cell_dialog_refuses_sizes_out_of_range_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("font_size");
        QTest::addColumn<QString>("message"); // empty when accepted
        QTest::addColumn<QString>("stored_font_size");
        QTest::newRow("width in percent taken") << "50%"
                                                << "" << true << ""
                                                << ""
                                                << "";
        // Rows with a message expect the dialog to stay open. The test derives this from the
        // message being empty or not, so there is no separate column for it.
        QTest::newRow("width in percent refused") << "0.5"
                                                  << "" << true << ""
                                                  << " Width in percent must be in the range 1 through 100."
                                                  << "";
        QTest::newRow("width in pixels refused") << "1001"
                                                 << "" << false << ""
                                                 << " Width in pixels must be in the range 10 through 1000."
                                                 << "";
        QTest::newRow("height refused") << ""
                                        << "101" << true << ""
                                        << " Height in percent must be in the range 1 through 100."
                                        << "";
        QTest::newRow("font size refused") << ""
                                           << "" << false << "7"
                                           << "Proposed font size is inadmissible."
                                           << "";
        QTest::newRow("font size trimmed and taken") << ""
                                                     << "" << false << " 4 "
                                                     << ""
                                                     << "4";
    }

    void the_cell_dialog_refuses_sizes_out_of_range()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, percent);
        QFETCH(QString, font_size);
        QFETCH(QString, message);
        QFETCH(QString, stored_font_size);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        bool stayed_open = false;
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbWidth")->setText(width);
            control<QLineEdit>(d, "txbHeight")->setText(height);
            // Width and height have their own pair of unit buttons, and one column sets both, so a
            // row that tests one size leaves the other empty.
            control<QRadioButton>(d, percent ? "optPercent" : "optPixels")->setChecked(true);
            control<QRadioButton>(d, percent ? "optPerCentHeight" : "optPixelHeight")->setChecked(true);
            control<QLineEdit>(d, "txbFontSize")->setText(font_size);
            control<QPushButton>(d, "cmdAccept")->click();
            // Read inside the callback, while the dialog is in the state that Accept left it in. A
            // refused input keeps it open for correction.
            stayed_open = d.isVisible();
        });
        QCOMPARE(stayed_open, !message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(scripted.messages.empty());
        } else {
            // Exactly one message: the dialog stops at the input it refuses and does not report it
            // twice.
            QCOMPARE(scripted.messages.size(), std::size_t(1));
            QCOMPARE(scripted.messages[0].text, message);
            QCOMPARE(scripted.messages[0].title, QString("Inadmissible input"));
        }
        // For the refused size 7 the stored value is still empty, so nothing of a refused input
        // reaches the cell.
        QCOMPARE(QString::fromStdString(t.design().cell(1, 1).FontSize), stored_font_size);
    }

    void an_overlapping_span_is_refused_naming_its_owner()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.design().change_span(2, 2, 2, 2);
        t.DrawTable();
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            auto* row_span = control<QComboBox>(d, "cboRowSpan");
            auto* col_span = control<QComboBox>(d, "cboColSpan");
            auto* accept = control<QPushButton>(d, "cmdAccept");
            // Index 1 in both lists asks for 2 x 2 at (1, 1). That would take (2, 2) but not the
            // rest of its span down to (3, 3), so the two would overlap in part and the size is
            // refused.
            row_span->setCurrentIndex(1);
            col_span->setCurrentIndex(1);
            accept->click();
            QVERIFY(d.isVisible());
            QCOMPARE(scripted.messages.back().text,
                     QString("Proposed cell size is inadmissible because the resulting cell would overlap with the "
                             "cell at row 2 column 2."));
            // A span swallowing the whole 2 x 2 is admitted.
            row_span->setCurrentIndex(2);
            col_span->setCurrentIndex(2);
            accept->click();
            QVERIFY(!d.isVisible());
        });
        // A row span of 0 marks a covered cell. The former owner has become one, and its old cells
        // now name the new owner in row 1.
        QCOMPARE(t.design().cell(2, 2).RowSpan, 0);
        QCOMPARE(t.design().cell(3, 3).OwnerRow, 1);
    }

    void enter_moves_on_in_the_sizes_and_accepts_in_the_content()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(w, inside(w, 1, 1), [](velmora::CellInfoDialog& d) {
            auto* content = control<QLineEdit>(d, "txbCellContent");
            auto* width = control<QLineEdit>(d, "txbWidth");
            QCOMPARE(d.focusWidget(), content);
            width->setFocus();
            width->setText("50");
            QTest::keyClick(width, Qt::Key_Return);
            // Return in a size box is not an accept. It moves on to the button, so the user can
            // look at the sizes and press Return once more.
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), control<QPushButton>(d, "cmdAccept"));
            content->setFocus();
            content->setText("typed");
            // The content box is the place where Return accepts. It is tried last because the
            // dialog closes and takes the width typed before with it.
            QTest::keyClick(content, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(t.design().cell(1, 1).Content, std::string("typed"));
        QCOMPARE(t.design().cell(1, 1).Width, 50);
    }

    // Builds states that the dialogs would not produce but a design can hold, and then draws,
    // edits and copies. The test passes only if none of these steps loops without end or reads
    // outside the table.
    void a_damaged_design_opens_and_edits_without_harm()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // Spans past the table, an alignment no list can show, and two cells
        // that name each other as owners.
        TableCell& wide = t.design().cell(1, 1);
        wide.RowSpan = 30;
        wide.ColSpan = 9;
        wide.Align = 9;
        wide.VAlign = -4;
        // Makes a cell covered, with spans of 0, and names its owner without any check, which
        // change_span would not allow.
        const auto cover = [&](int r, int c, int owner_r, int owner_c) {
            TableCell& cell = t.design().cell(r, c);
            cell.RowSpan = cell.ColSpan = 0;
            cell.OwnerRow = owner_r;
            cell.OwnerCol = owner_c;
        };
        // The two cells name each other, so a search that follows owners until it finds one with a
        // span would never end. The owner row 99 below points outside the table instead.
        cover(5, 5, 5, 6);
        cover(5, 6, 5, 5);
        t.design().cell(6, 6).OwnerRow = 99;
        t.DrawTable();
        // A fixed point in cell (1, 1) is used here, while the other cells are found through
        // inside().
        edit_cell(w, QPoint(20, 20), [](velmora::CellInfoDialog& d) {
            auto* row_span = control<QComboBox>(d, "cboRowSpan");
            auto* col_span = control<QComboBox>(d, "cboColSpan");
            // The spans 30 and 9 are shown as 6, the most that fits from the first row and column.
            // The alignment 9, which has no entry, is shown as index 0.
            QCOMPARE(row_span->currentText(), QString("6"));
            QCOMPARE(col_span->currentText(), QString("6"));
            QCOMPARE(control<QComboBox>(d, "cboAlign")->currentIndex(), 0);
            row_span->setCurrentIndex(0);
            col_span->setCurrentIndex(0);
            control<QPushButton>(d, "cmdAccept")->click();
        });
        QCOMPARE(std::pair(wide.RowSpan, wide.ColSpan), std::pair(1, 1));
        // Accepting writes back what the dialog showed, so the impossible alignment is replaced by
        // "not specified".
        QCOMPARE(wide.Align, 0);
        copy_cell(w, inside(w, 4, 4), [](velmora::CopyCellDialog& d) {
            control<QRadioButton>(d, "optToOneCell")->click();
            // Index 4 is row 5, and with column 5 the target is one of the two cells that name
            // each other. It must stay covered, which the row span of 0 below shows.
            control<QComboBox>(d, "cboToRow")->setCurrentIndex(4);
            control<QComboBox>(d, "cboToCol")->setCurrentIndex(4);
            control<QCheckBox>(d, "chkContent")->click();
            control<QPushButton>(d, "cmdDoCopy")->click();
        });
        QCOMPARE(t.design().cell(5, 5).RowSpan, 0);
    }

    void clear_cell_then_cancel_changes_nothing()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        TableCell& cell = t.design().cell(2, 2);
        cell.Content = "kept";
        cell.TextColor = 0xFF;
        cell.BackgroundColor = 0xFF00;
        cell.Align = 1;
        edit_cell(w, inside(w, 2, 2), [](velmora::CellInfoDialog& d) {
            // The box is checked on opening because the cell has colours of its own. Its text
            // colour 0xFF has red in the low byte, which is written as #FF0000.
            auto* use_colours = control<QCheckBox>(d, "chkUseSpecifiedCellColors");
            auto* text_hex = control<QLabel>(d, "lblCellTextHex");
            QVERIFY(use_colours->isChecked());
            QCOMPARE(text_hex->text(), QString("#FF0000"));
            // Clearing works on the controls of the dialog alone. The cell is written only by
            // Accept, so Cancel still leaves all of it as it was.
            control<QPushButton>(d, "cmdResetCell")->click();
            QVERIFY(control<QLineEdit>(d, "txbCellContent")->text().isEmpty());
            QVERIFY(!use_colours->isChecked());
            QVERIFY(!control<QPushButton>(d, "cmdSpecifyCellColors")->isEnabled());
            // Without own colours the label says "page default" as long as the table's colours are
            // not in use.
            QCOMPARE(text_hex->text(), QString("page default"));
            QCOMPARE(control<QComboBox>(d, "cboAlign")->currentIndex(), 0);
            control<QPushButton>(d, "cmdCancel")->click();
        });
        QCOMPARE(cell.Content, std::string("kept"));
        QCOMPARE(cell.TextColor, 0xFF);
        QCOMPARE(cell.Align, 1);

        // Closing by the frame is Cancel too, and the dialog comes back whole.
        edit_cell(w, inside(w, 2, 2), [](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText("changed");
            d.close();
        });
        QCOMPARE(cell.Content, std::string("kept"));
        // Opened a third time to see that closing by the frame has not emptied the lists or
        // destroyed the dialog, which is used again for each cell.
        edit_cell(w, inside(w, 2, 2),
                  [](velmora::CellInfoDialog& d) { QCOMPARE(control<QComboBox>(d, "cboAlign")->count(), 4); });
    }

    void cell_colours_come_from_the_colour_chooser()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(w, inside(w, 1, 2), [&](velmora::CellInfoDialog& d) {
            auto* use_colours = control<QCheckBox>(d, "chkUseSpecifiedCellColors");
            QCOMPARE(control<QLabel>(d, "lblCellTextHex")->text(), QString("page default"));
            use_colours->click();
            // The box alone chooses no colours. Until the chooser is accepted, the label only
            // changes from one default to the other.
            QCOMPARE(control<QLabel>(d, "lblCellTextHex")->text(), QString("table default"));
            // The click below does not return before the chooser is closed, so its handling is
            // queued first and runs in the chooser's event loop. The captured window is still
            // there at that time.
            QTimer::singleShot(0, [&] {
                const auto& chooser = *control<velmora::SpecifyColorsDialog>(w, "frmSpecifyColors");
                QCOMPARE(control<QLabel>(chooser, "lblWhatThisIs")->text(),
                         QString("Colors for cell at row 1 column 2"));
                // The second argument picks the red box of the background, as the results show:
                // the text colour stays 0 and the background gets 200.
                control<QLineEdit>(chooser, "txbRed", 1)->setText("200");
                control<QPushButton>(chooser, "cmdAccept")->click();
            });
            control<QPushButton>(d, "cmdSpecifyCellColors")->click();
            QCOMPARE(control<QLabel>(d, "lblCellBackgroundHex")->text(), QString("#C8FFFF"));
            control<QPushButton>(d, "cmdAccept")->click();
        });
        // 200 is C8 in hexadecimal. Red is the low byte of the stored number, so #C8FFFF on the
        // label is 0xFFFFC8 in the cell.
        QCOMPARE(t.design().cell(1, 2).BackgroundColor, 0xFFFFC8);
        QCOMPARE(t.design().cell(1, 2).TextColor, 0);
        const QPoint in_cell = inside(w, 1, 2);
        QCOMPARE(pixel(w, in_cell.x(), in_cell.y() + 12), QColor(200, 255, 255));

        // Unchecking the box before Accept leaves the cell without colours.
        edit_cell(w, inside(w, 1, 2), [](velmora::CellInfoDialog& d) {
            // The colours are dropped by Accept and not by the click on the box, so this edit has
            // to be accepted too.
            control<QCheckBox>(d, "chkUseSpecifiedCellColors")->click();
            control<QPushButton>(d, "cmdAccept")->click();
        });
        QVERIFY(!t.design().cell(1, 2).has_own_colours());
    }

    void place_markers_follow_the_box_the_size_and_the_dialog()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        auto* markers = control<QCheckBox>(w, "chkAddPlaceMarkers");
        result_line(w, Tool::table_creator)->setText("old result");
        markers->click();
        // The last cell is checked because the markers have to reach the end of the table. The old
        // result is cleared as well, since it no longer describes this design.
        QCOMPARE(t.design().cell(6, 6).Content, std::string("R6C6"));
        QVERIFY(result_line(w, Tool::table_creator)->text().isEmpty());
        select_size(w, "cboNumberOfColumns", 8);
        // Column 8 did not exist when the box was checked, so new cells get their markers when the
        // size grows.
        QCOMPARE(t.design().cell(1, 8).Content, std::string("R1C8"));
        const auto& copy_dialog = *control<velmora::CopyCellDialog>(w, "frmCopyCell");
        QCOMPARE(control<QComboBox>(copy_dialog, "cboToCol")->count(), 8);
        // The lists of the copy dialog are filled anew for the new size and have no choice, as an
        // earlier index could mean a different target.
        QCOMPARE(control<QComboBox>(copy_dialog, "cboToCol")->currentIndex(), -1);

        // A marker shows as an empty box, and an empty content takes it back.
        edit_cell(w, inside(w, 2, 2), [](velmora::CellInfoDialog& d) {
            QVERIFY(control<QLineEdit>(d, "txbCellContent")->text().isEmpty());
            // The box was accepted empty, yet the design holds the marker again, because empty
            // cells are filled as long as the markers are switched on.
            control<QPushButton>(d, "cmdAccept")->click();
        });
        QCOMPARE(t.design().cell(2, 2).Content, std::string("R2C2"));

        // The text begins like the marker of its own cell but is longer, so it counts as the
        // user's content. Switching the markers off must remove exact markers only.
        t.design().cell(3, 3).Content = "R3C3x";
        markers->click();
        QCOMPARE(t.design().cell(1, 8).Content, std::string());
        QCOMPARE(t.design().cell(3, 3).Content, std::string("R3C3x"));

        // Cells cut off by a smaller size lose their content for good.
        t.design().cell(6, 1).Content = "gone";
        // Row 6 is cut off and then brought back. It returns empty, so a smaller size does not
        // keep hidden content.
        select_size(w, "cboNumberOfRows", 4);
        select_size(w, "cboNumberOfRows", 6);
        QCOMPARE(t.design().cell(6, 1).Content, std::string());
    }

    void the_page_options_reset_the_result_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("HTML wrapper") << "chkAddHTMLWrapper4";
        QTest::newRow("center table") << "chkCenterTable4";
    }

    void the_page_options_reset_the_result()
    {
        QFETCH(QString, box);
        MainWindow& w = start();
        table_tab(w);
        result_line(w, Tool::table_creator)->setText("old result");
        control<QCheckBox>(w, box)->click();
        QVERIFY(result_line(w, Tool::table_creator)->text().isEmpty());
    }

    void copies_a_font_to_a_whole_row()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        velmora::TableDesign& cells = t.design();
        cells.cell(2, 1).FontFace = "Arial";
        cells.cell(2, 1).Width = 30;
        // The cell (1, 3) now owns (2, 3), which puts a covered cell into the row that the copy
        // will run through.
        cells.change_span(1, 3, 2, 1); // (2, 3) is covered
        t.DrawTable();
        copy_cell(w, inside(w, 2, 1), [](velmora::CopyCellDialog& d) {
            auto* to_row = control<QComboBox>(d, "cboToRow");
            auto* to_all_in_row = control<QRadioButton>(d, "optToAllCellsInRow");
            auto* do_copy = control<QPushButton>(d, "cmdDoCopy");
            QCOMPARE(control<QLabel>(d, "lblOfCellAt")->text(), QString("of cell at row 2 column 1"));
            QCOMPARE(control<QLineEdit>(d, "txbFontFace")->text(), QString("Arial"));
            QCOMPARE(control<QLabel>(d, "lblWidth")->text(), QString("Width = 30 pixels"));
            QCOMPARE(control<QLabel>(d, "lblAlign")->text(), QString("Align =  "));
            QVERIFY(control<QRadioButton>(d, "optToOneCell")->isChecked());
            // The default target is the right neighbour: index 1 in both lists is row 2, column 2.
            QCOMPARE(to_row->currentIndex(), 1);
            QCOMPARE(control<QComboBox>(d, "cboToCol")->currentIndex(), 1);
            control<QCheckBox>(d, "chkFont")->click();
            to_all_in_row->click();
            QCOMPARE(to_all_in_row->text(), QString("to all cells in row 2"));
            // With a whole row as the target the row list has no meaning, so it is disabled, while
            // the copy button needs only this choice and one checked property.
            QVERIFY(!to_row->isEnabled());
            QVERIFY(do_copy->isEnabled());
            do_copy->click();
        });
        for (int c : {1, 2, 4, 5, 6}) QCOMPARE(cells.cell(2, c).FontFace, std::string("Arial"));
        // The covered cell is passed over, and its owner in row 1 is not changed in its place, as
        // the next line shows.
        QCOMPARE(cells.cell(2, 3).FontFace, std::string());
        QCOMPARE(cells.cell(1, 3).FontFace, std::string());
        QCOMPARE(cells.cell(1, 1).FontFace, std::string());
        // Only the font was checked. The width of 30 is therefore not copied, and the target keeps
        // -1, the value of a width not set.
        QCOMPARE(cells.cell(2, 2).Width, -1);
    }

    void copy_dialog_refusals_and_targets()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        t.design().change_span(1, 2, 2, 2);
        t.DrawTable();
        copy_cell(w, inside(w, 6, 6), [&](velmora::CopyCellDialog& d) {
            auto* to_row = control<QComboBox>(d, "cboToRow");
            auto* to_col = control<QComboBox>(d, "cboToCol");
            auto* height = control<QCheckBox>(d, "chkHeight");
            auto* do_copy = control<QPushButton>(d, "cmdDoCopy");
            // No target below or right of the last cell.
            QCOMPARE(to_row->currentIndex(), -1);
            QVERIFY(!do_copy->isEnabled());
            height->click();
            control<QRadioButton>(d, "optToAllCellsInColumn")->click();
            QVERIFY(do_copy->isEnabled());
            // Height alone is not enough: the button can be pressed, but the dialog asks for one
            // of the other properties and stays open.
            do_copy->click();
            QVERIFY(d.isVisible());
            QCOMPARE(scripted.messages.back().text,
                     QString("At least one of font, content, colors,\r\nalignment and width must be checked."));
            QCOMPARE(scripted.messages.back().title, QString("Error"));
            height->click();
            control<QCheckBox>(d, "chkContent")->click();
            control<QRadioButton>(d, "optToOneCell")->click();
            to_row->setCurrentIndex(5);
            // The row has been chosen but the column has not, so the target is still incomplete.
            // Only the second list enables the button.
            QVERIFY(!do_copy->isEnabled());
            to_col->setCurrentIndex(5);
            QVERIFY(do_copy->isEnabled());
            do_copy->click();
            QCOMPARE(scripted.messages.back().text, QString("Cell is being copied to itself."));
            QVERIFY(d.isVisible());
            // A covered target moves the lists to its owner.
            to_row->setCurrentIndex(1);
            // Row 2 with column 3 lies in the span owned by (1, 2). Both lists jump to that owner,
            // indexes 0 and 1, so the dialog never aims at a covered cell. Setting the row first
            // was harmless, as (2, 6) is a free cell.
            to_col->setCurrentIndex(2);
            QCOMPARE(to_row->currentIndex(), 0);
            QCOMPARE(to_col->currentIndex(), 1);
            d.close();
        });
        QCOMPARE(t.design().cell(1, 2).Content, std::string());

        // The right neighbour is covered: no default target.
        copy_cell(w, inside(w, 2, 1),
                  [](velmora::CopyCellDialog& d) { QCOMPARE(control<QComboBox>(d, "cboToCol")->currentIndex(), -1); });
    }

    void copying_colours_to_the_table_makes_them_the_table_colours()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        velmora::TableDesign& cells = t.design();
        cells.cell(3, 3).TextColor = 0xFFFFFF;
        cells.cell(3, 3).BackgroundColor = 0x0000FF;
        // This cell gets colours of its own, black on black, to show that the copy to the whole
        // table removes them and does not just skip the cell.
        cells.cell(1, 1).TextColor = 0;
        cells.cell(1, 1).BackgroundColor = 0;
        copy_cell(w, inside(w, 3, 3), [](velmora::CopyCellDialog& d) {
            control<QCheckBox>(d, "chkColors")->click();
            // For the whole table the colours are not written into each cell. They become the
            // table's own, and the cells give up theirs, including the source.
            control<QRadioButton>(d, "optToAllCellsInTable")->click();
            control<QPushButton>(d, "cmdDoCopy")->click();
        });
        const ColourChoice colours = w.colour_sets().choice(ColourSet::table_creator);
        QCOMPARE(colours.background, 0x0000FF);
        // The table's colours are also switched into use, which enables the button for choosing
        // them, so the tab's controls agree with what is painted.
        QVERIFY(colours.use);
        QVERIFY(control<QPushButton>(w, "cmdSpecifyColors", ColourSet::table_creator)->isEnabled());
        QVERIFY(!cells.cell(1, 1).has_own_colours());
        QVERIFY(!cells.cell(3, 3).has_own_colours());
        // Cell (1, 1) had a black background before the copy, so red here shows that the grid was
        // drawn again with the table's colour.
        QCOMPARE(pixel(w, 20, 20), QColor(255, 0, 0));
    }

    void create_table_writes_the_design_and_offers_to_view_it()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        output_field(w, Tool::table_creator)->setText(file("fruit.htm"));
        QVERIFY(run_button(w, Tool::table_creator)->isEnabled());
        // The "&" marks the letter that serves as the button's keyboard shortcut, so it is part of
        // the text but is not shown.
        QCOMPARE(run_button(w, Tool::table_creator)->text(), QString("Cr&eate table"));
        QTest::mouseClick(run_button(w, Tool::table_creator), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::table_creator)->text(), QString("HTML for table written."));
        QVERIFY(w.output_created(Tool::table_creator));
        // The question whether to view the new file is asked once, and only its count matters
        // here.
        QCOMPARE(prompt.times_asked, 1);
        const velmora::TableFile shown = shown_table(w);
        // The expected page is made by the writer from the same design and options, so this
        // compares the tab's path to the file. The fixed cell below keeps the comparison from
        // resting on the writer alone.
        QCOMPARE(read(file("fruit.htm")).toStdString(), velmora::table_html(t.design(), shown.options));
        QVERIFY(
            read(file("fruit.htm"))
                .contains("<td colspan=\"5\" align=\"center\"><font color=\"#000000\">Fruit \"prices\"</font></td>"));

        // A name that cannot be written as a file: a folder.
        output_field(w, Tool::table_creator)->setText(file("no such folder") + "/x.htm");
        // The folder is made at the very path that was entered as the output file. A folder cannot
        // be opened for writing whatever rights the user has, so the failure is certain.
        QDir().mkpath(file("no such folder") + "/x.htm");
        scripted.answers = {velmora::MessageAnswer::yes};
        QTest::mouseClick(run_button(w, Tool::table_creator), Qt::LeftButton);
        QCOMPARE(result_line(w, Tool::table_creator)->text(), QString("Failure: Nothing written"));
        // The first run had set this to true. A failed run must take it back, or the tab would
        // still offer a page that it did not write.
        QVERIFY(!w.output_created(Tool::table_creator));
    }

    // The page is made from no file: UTF-8 on a UTF-8 locale, with its
    // characters as they are, and a check mark saved in a table file (as
    // "&#10003;") comes back as the check mark.
    void create_table_follows_the_locale()
    {
        const QByteArray before = qgetenv("LC_ALL");
        // Set before the window is started, so that all of the tab's work runs under this locale.
        qputenv("LC_ALL", "C.UTF-8");
        // The guard puts the former value back however the test ends, even when a check fails and
        // returns early. Otherwise the tests after it would run under the changed locale.
        const auto restore = qScopeGuard([&] { qputenv("LC_ALL", before); });
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // The bytes C3 A9 are "é" in UTF-8 and E2 9C 93 are the check mark U+2713. That is 10003
        // in decimal, the number in the next cell's reference, so both cells must end with the
        // same three bytes.
        t.design().cell(1, 1).Content = "caf\xC3\xA9 \xE2\x9C\x93";
        t.design().cell(1, 2).Content = "&#10003;";
        // The function is called on the spot. It copies the current options and changes one of
        // them, so the others are applied as they were.
        t.apply([&] {
            velmora::TableOptions options = t.options();
            options.add_html_wrapper = true;
            return options;
        }());
        output_field(w, Tool::table_creator)->setText(file("page.htm"));
        QTest::mouseClick(run_button(w, Tool::table_creator), Qt::LeftButton);
        const QByteArray page = read(file("page.htm"));
        // The header with its charset is written only with the HTML wrapper, which is why the
        // option was switched on.
        QVERIFY(page.startsWith("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                                "content=\"text/html; charset=utf-8\">\r\n<title>"));
        QVERIFY(page.contains("<td>caf\xC3\xA9 \xE2\x9C\x93</td>\r\n<td>\xE2\x9C\x93</td>"));
    }

    void a_saved_table_loads_back_unchanged()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        design_a_table(w);
        // The text of the design before any saving is the measure for both the written file and
        // the table loaded at the end.
        const std::string saved = velmora::table_file_text(shown_table(w));

        // A cancelled save writes nothing and keeps the proposed name.
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().title, QString("Save table as"));
        QVERIFY(scripted.dialogs.back().confirm_overwrite);
        QVERIFY(t.table_file_name().isEmpty());

        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(t.table_file_name(), file("fruit.tbl"));
        QCOMPARE(read(file("fruit.tbl")).toStdString(), saved);
        // Saving again goes to the file; Save as proposes it.
        const std::size_t dialogs = scripted.dialogs.size();
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.size(), dialogs);
        // Again no file is queued, so Save as is cancelled. It has proposed the current name, and
        // that name must survive the cancel.
        QTest::mouseClick(control<QPushButton>(w, "cmdSaveAs"), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().proposed_name, file("fruit.tbl"));
        QCOMPARE(t.table_file_name(), file("fruit.tbl"));

        // New answered Yes clears the cells and keeps the size; the design
        // has no file.
        scripted.answers = {velmora::MessageAnswer::yes};
        QTest::mouseClick(save_load_button(w, 2), Qt::LeftButton);
        QVERIFY(t.table_file_name().isEmpty());
        // The size of 5 columns is kept, while the spans, the contents, the page options and the
        // colours go back to their starting values.
        QCOMPARE(t.design().intNumCols, 5);
        QCOMPARE(t.design().cell(1, 1).ColSpan, 1);
        QCOMPARE(t.design().cell(1, 1).Content, std::string());
        QVERIFY(!control<QCheckBox>(w, "chkAddHTMLWrapper4")->isChecked());
        QCOMPARE(w.colour_sets().choice(ColourSet::table_creator).background, 0xFFFFFF);

        // The smaller table is not saved before the load.
        select_size(w, "cboNumberOfRows", 2);
        scripted.answers = {velmora::MessageAnswer::no};
        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(save_load_button(w, 1), Qt::LeftButton);
        QCOMPARE(scripted.dialogs.back().title, QString("Load table"));
        // Comparing the whole text covers cells, size, options and colours at once. The row list
        // is checked separately, because the tab must follow the loaded size of 4 rows.
        QCOMPARE(velmora::table_file_text(shown_table(w)), saved);
        QCOMPARE(control<QComboBox>(w, "cboNumberOfRows")->currentText(), QString("4"));
        QCOMPARE(t.table_file_name(), file("fruit.tbl"));
        QCOMPARE(pixel(w, 20, 80), QColor(255, 255, 0)); // row 2
    }

    void new_answered_no_or_cancel_changes_nothing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << static_cast<int>(velmora::MessageAnswer::no);
        QTest::newRow("Cancel") << static_cast<int>(velmora::MessageAnswer::cancel);
    }

    void new_answered_no_or_cancel_changes_nothing()
    {
        QFETCH(int, answer);
        MainWindow& w = start();
        table_tab(w);
        // A saved design: New asks only whether to clear it.
        design_a_table(w);
        scripted.chosen_files = {file("fruit.tbl")};
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        const std::string before = velmora::table_file_text(shown_table(w));
        // Only one answer is queued: the design was saved just before, so New has no unsaved
        // changes to ask about first.
        scripted.answers = {static_cast<velmora::MessageAnswer>(answer)};
        QTest::mouseClick(save_load_button(w, 2), Qt::LeftButton);
        QCOMPARE(scripted.messages.back().text, QString("Clear table and start anew?"));
        QCOMPARE(scripted.messages.back().title, QString("New table"));
        // The text was taken after saving and before New, so it is equal only if neither the cells
        // nor the options were touched.
        QCOMPARE(velmora::table_file_text(shown_table(w)), before);
    }

    void a_failed_save_says_so_and_keeps_the_last_name()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // The folder does not exist, so the file cannot be created although a name was chosen in
        // the dialog.
        scripted.chosen_files = {file("missing folder/t.tbl")};
        QTest::mouseClick(save_load_button(w, 0), Qt::LeftButton);
        QCOMPARE(scripted.messages.back().text, QString("Error when attempting to save table."));
        QCOMPARE(scripted.messages.back().title, QString("Save table error"));
        // The name is taken over only when the writing succeeds. Otherwise the next save would go
        // to this file without asking.
        QVERIFY(t.table_file_name().isEmpty());
    }
};

QTEST_MAIN(TableCreatorTest)
#include "table_creator_test.moc"
