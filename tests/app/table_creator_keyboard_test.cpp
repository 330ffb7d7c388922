// The Table Creator by keyboard and at a glance: the grid's current cell and
// the keys that act on it, Enter in the cell dialog, a grid of 20 x 20 that
// stays readable, and tool tips that show their text as written.
#include "colours/specify_colors_dialog.h"
#include "table_creator_driver.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <cstdlib>

using velmora::CellPosition;
using velmora::MainWindow;
using velmora::TableCell;
using velmora::TableCreator;
using velmora::test::activated;
using velmora::test::control;
using velmora::test::edit_cell;
using velmora::test::grid;
using velmora::test::grid_image;
using velmora::test::inside;
using velmora::test::inverted_white;
using velmora::test::save_load_button;
using velmora::test::select_size;
using velmora::test::table_tab;
using velmora::test::white;
using velmora::test::with_dialog;

// Simulated keys, clicks and hover events drive the grid and its dialogs here, and the results are
// read from the design's data, the dialog's controls or the painted pixels. Each test takes the
// Table Creator's tab from a window it starts, and several lay out the same spans first. Work on
// an open dialog is passed in as a callback, and the stored cell is checked once the driver call
// has returned. A function ending in _data fills the rows that the test of the same name fetches.
// CellPosition is made a metatype at global scope, as the macro requires, so that those rows can
// hold it.
Q_DECLARE_METATYPE(CellPosition)

namespace {

// The tool tip a user sees over the point of the widget, as plain text.
QString shown_tool_tip(QWidget* widget, QPoint at)
{
    // The event is built by hand because a real hover would need the mouse to rest for a while.
    // sendEvent handles it before returning, so the tip can be read on the next line without
    // waiting.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    // A tip that Qt would take for rich text is laid out by QTextDocument, so the result holds
    // what is visible and not the markup. A tip written as "&lt;b&gt;" comes back as "<b>", while
    // a tag left unescaped would vanish and fail the comparison.
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
}

// Whether a pixel holds the red of a content drawn in red.
bool is_red(QColor colour) { return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100; }

// The table: 6 x 6 with a 2 x 2 span at (2, 2) and a 1 x 2 span at (5, 5).
TableCreator& table_with_spans(MainWindow& w)
{
    TableCreator& t = table_tab(w);
    t.design().change_span(2, 2, 2, 2);
    t.design().change_span(5, 5, 1, 2);
    // The spans were put straight into the design, so the table is drawn again before a test
    // clicks, hovers or reads the edges of its cells.
    t.DrawTable();
    return t;
}

} // namespace

// Qt Test runs each private slot as a test, once per data row if it has a _data partner. The init
// and cleanup slots are called around every such run, so no row inherits the window of the row
// before it.
class TableCreatorKeyboardTest : public QObject, public velmora::test::WindowFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    // Runs after a failed check too. A failing QVERIFY or QCOMPARE only returns from its function,
    // so the tear-down needs no code in the tests.
    void cleanup() { tear_down(); }

    // The positions refer to the 6 x 6 table of table_with_spans. A start position may be a
    // covered cell, but the expected one is always an owner or an unspanned cell.
    void arrows_cross_a_spanning_cell_as_one_data()
    {
        QTest::addColumn<CellPosition>("from"); // may lie inside a span
        QTest::addColumn<int>("key");
        QTest::addColumn<CellPosition>("to");
        QTest::newRow("right onto a span") << CellPosition{2, 1} << int(Qt::Key_Right) << CellPosition{2, 2};
        QTest::newRow("right across a span") << CellPosition{2, 2} << int(Qt::Key_Right) << CellPosition{2, 4};
        // The row of the start position counts, not that of the owner: from (3, 3) the step passes
        // the span's last column and lands on (3, 4), where a step from the owner (2, 2) would
        // land on (2, 4).
        QTest::newRow("right across a span's second row")
            << CellPosition{3, 3} << int(Qt::Key_Right) << CellPosition{3, 4};
        // One step left of (3, 4) is the covered cell (3, 3), so the position moves on to its
        // owner at (2, 2).
        QTest::newRow("left into a span's second row") << CellPosition{3, 4} << int(Qt::Key_Left) << CellPosition{2, 2};
        // The step leaves the span below its last row and keeps column 3, although the owner
        // stands in column 2.
        QTest::newRow("down across a span keeps the column")
            << CellPosition{3, 3} << int(Qt::Key_Down) << CellPosition{4, 3};
        QTest::newRow("up out of a span") << CellPosition{2, 2} << int(Qt::Key_Up) << CellPosition{1, 2};
        // There is no wrapping: column 6 is the last one, so the key leaves both the row and the
        // column as they were.
        QTest::newRow("at the right edge it stays") << CellPosition{1, 6} << int(Qt::Key_Right) << CellPosition{1, 6};
        QTest::newRow("at the top it stays") << CellPosition{1, 3} << int(Qt::Key_Up) << CellPosition{1, 3};
        QTest::newRow("Home") << CellPosition{3, 4} << int(Qt::Key_Home) << CellPosition{3, 1};
        // The last column of row 5 is 6, which the 1 x 2 span covers, so its owner (5, 5) becomes
        // current.
        QTest::newRow("End onto a span") << CellPosition{5, 1} << int(Qt::Key_End) << CellPosition{5, 5};
    }

    void arrows_cross_a_spanning_cell_as_one()
    {
        QFETCH(CellPosition, from);
        QFETCH(int, key);
        QFETCH(CellPosition, to);
        MainWindow& w = start();
        table_with_spans(w);
        // The position is set without a mouse click, so no dialog opens and a start inside a span
        // reaches the grid as it is written in the row.
        grid(w).set_current_cell(from);
        QTest::keyClick(&grid(w), static_cast<Qt::Key>(key));
        QCOMPARE(grid(w).current_cell(), to);
    }

    void enter_opens_the_cell_dialog_for_the_current_cell_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }

    void enter_opens_the_cell_dialog_for_the_current_cell()
    {
        QFETCH(int, key);
        // The test relies on keyboard focus, which a widget holds only while its window is active.
        // That is why the window is activated before the grid takes the focus.
        MainWindow& w = activated(start());
        TableCreator& t = table_with_spans(w);
        velmora::TableGrid& g = grid(w);
        g.setFocus();
        // From (1, 1) Down leads to (2, 1) and Right to the owner (2, 2), so the dialog has to
        // open for a cell that only the keys have chosen.
        QTest::keyClick(&g, Qt::Key_Down);
        QTest::keyClick(&g, Qt::Key_Right);
        // The third argument opens the dialog and the fourth works it while it is open. A check
        // that fails in a callback returns from the callback alone, so the test goes on and has to
        // look at the outcome itself.
        const bool opened = with_dialog<velmora::CellInfoDialog>(
            w, "frmCellInfo", [&] { QTest::keyClick(&g, static_cast<Qt::Key>(key)); },
            [](velmora::CellInfoDialog& d) {
                QCOMPARE(control<QLabel>(d, "lblCellAt")->text(),
                         QString("Specify size, font, content, alignment, width and colors of cell at row  2 "
                                 "column 2"));
                auto* content = control<QLineEdit>(d, "txbCellContent");
                // The content box must already hold the focus, so that a user can type right after
                // the key that opened the dialog.
                QCOMPARE(d.focusWidget(), content);
                QTest::keyClicks(content, "Price");
                // Return in the content box accepts the dialog, which is what lets the text reach
                // the design below.
                QTest::keyClick(content, Qt::Key_Return);
            });
        QVERIFY(opened);
        QCOMPARE(t.design().cell(2, 2).Content, std::string("Price"));
        // The keys go on from the grid once the window is active again.
        activated(w);
        QVERIFY(g.hasFocus());
        QTest::keyClick(&g, Qt::Key_Right);
        // The current cell is still the owner (2, 2), and one step right crosses both columns of
        // the span to column 4.
        QCOMPARE(g.current_cell(), (CellPosition{2, 4}));
    }

    void the_menu_key_opens_the_copy_dialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void the_menu_key_opens_the_copy_dialog()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindow& w = start();
        table_with_spans(w);
        // The covered cell (3, 3) is chosen on purpose: the dialog must name the owner at row 2
        // column 2, as it would for a cell chosen by arrows.
        grid(w).set_current_cell({3, 3});
        // The modifiers travel through the data row as an int, because Shift+F10 needs one and the
        // menu key none.
        const bool opened = with_dialog<velmora::CopyCellDialog>(
            w, "frmCopyCell",
            [&] { QTest::keyClick(&grid(w), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)); },
            [](velmora::CopyCellDialog& d) {
                QCOMPARE(control<QLabel>(d, "lblOfCellAt")->text(), QString("of cell at row 2 column 2"));
            });
        QVERIFY(opened);
    }

    void delete_clears_the_current_cell_and_ctrl_z_brings_it_back()
    {
        MainWindow& w = activated(start());
        TableCreator& t = table_tab(w);
        t.design().cell(4, 3).Content = "gone soon";
        // The font is there to show how far Delete reaches: it empties the content and leaves the
        // rest of the cell alone.
        t.design().cell(4, 3).FontFace = "Arial";
        velmora::TableGrid& g = grid(w);
        g.set_current_cell({4, 3});
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(t.design().cell(4, 3).Content, std::string());
        QCOMPARE(t.design().cell(4, 3).FontFace, std::string("Arial"));
        // The undo key goes to the grid, which still has the focus after Delete, and the content
        // must return exactly as it was.
        QTest::keySequence(&g, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(t.design().cell(4, 3).Content, std::string("gone soon"));
    }

    void the_grid_takes_the_focus_and_outlines_its_current_cell()
    {
        MainWindow& w = activated(start());
        table_tab(w);
        velmora::TableGrid& g = grid(w);
        // Tab reaches the grid from the size list.
        control<QComboBox>(w, "cboNumberOfRows")->setFocus();
        // The loop does not depend on how many widgets lie between the list and the grid. It gives
        // up after 20 steps, so a grid that Tab cannot reach fails the next check and does not
        // hang the test.
        for (int k = 0; k < 20 && !g.hasFocus(); ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(g.hasFocus());

        // A dotted outline a pixel inside the current cell (1, 1), in the
        // table's black text colour, only while the grid has the focus.
        const auto dots_on_top_edge = [&w] {
            const QImage image = grid_image(w);
            int dots = 0;
            // Cell (1, 1) starts at pixel 14 both ways, so a line one pixel inside it runs along y
            // = 15. Adding a bool counts the black pixels among the 81 looked at.
            for (int x = 15; x <= 95; ++x) dots += image.pixelColor(x, 15) == QColor(0, 0, 0);
            return dots;
        };
        // More than 10 is asked for, not an exact number, so the spacing of the dots may change
        // without breaking the test.
        QVERIFY(dots_on_top_edge() > 10);
        // Moving the focus to a button of the same window is enough to take the outline away. The
        // image is painted anew for each count.
        save_load_button(w, 2)->setFocus();
        QCOMPARE(dots_on_top_edge(), 0);

        // A click in the gap between rows 1 and 2 gives it the focus too.
        const QPoint frame(velmora::test::grid_frame, velmora::test::grid_frame);
        // Row 1 ends at y = 48 and row 2 starts at 50, so y = 49 is the gap. Image points count
        // from inside the grid's frame, and adding the frame's width turns them into widget
        // coordinates.
        QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(60, 49) + frame);
        QVERIFY(g.hasFocus());
    }

    // These are the names of controls in the cell dialog. The test reads the kind of control from
    // the prefix, so a new row must start with "cbo" for a list and otherwise name a radio button.
    void enter_after_a_choice_in_the_cell_dialog_accepts_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("row span") << "cboRowSpan";
        QTest::newRow("column span") << "cboColSpan";
        QTest::newRow("alignment") << "cboAlign";
        QTest::newRow("vertical alignment") << "cboVAlign";
        QTest::newRow("width in percent") << "optPercent";
        QTest::newRow("width in pixels") << "optPixels";
        QTest::newRow("height in percent") << "optPerCentHeight";
        QTest::newRow("height in pixels") << "optPixelHeight";
    }

    void enter_after_a_choice_in_the_cell_dialog_accepts()
    {
        QFETCH(QString, choice);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        bool accepted = false;
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText("typed");
            // One branch is cast to QWidget because pointers to two unrelated widget classes have
            // no common type in a conditional expression.
            QWidget* chosen = choice.startsWith("cbo") ? static_cast<QWidget*>(control<QComboBox>(d, choice))
                                                       : control<QRadioButton>(d, choice);
            chosen->setFocus();
            if (choice.startsWith("cbo")) {
                // A key changes the list's choice and leaves the focus there, so the Return that
                // follows is sent to the list itself and still has to accept the dialog.
                QTest::keyClick(chosen, Qt::Key_Down);
                QCOMPARE(d.focusWidget(), chosen);
            } else {
                QTest::mouseClick(chosen, Qt::LeftButton);
                // Clicking a radio button passes the focus on to the accept button, so Return
                // lands there. This differs from the lists, yet the user sees the same result.
                QCOMPARE(d.focusWidget(), control<QPushButton>(d, "cmdAccept"));
            }
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            // A hidden dialog alone could also mean Cancel, so the answer's own flag is read as
            // well. The value is kept outside the callback to be checked after the driver returns.
            accepted = !d.isVisible() && d.answer().blnAccepted;
        });
        QVERIFY(accepted);
        QCOMPARE(t.design().cell(1, 1).Content, std::string("typed"));
    }

    void enter_after_choosing_cell_colours_accepts_data()
    {
        QTest::addColumn<bool>("colours_accepted");
        QTest::newRow("colours accepted") << true;
        QTest::newRow("colour dialog cancelled") << false;
    }

    void enter_after_choosing_cell_colours_accepts()
    {
        QFETCH(bool, colours_accepted);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        // Answers every colour dialog that opens, counting them.
        int colour_dialogs = 0;
        // The key that opens the colour dialog does not return until that dialog closes, so
        // something already running must answer it. The timer goes on ticking in the modal
        // dialog's event loop.
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            // Ticks also arrive while the cell dialog or no dialog is modal. The cast then gives
            // null and the tick does nothing, so only a visible colour dialog is counted and
            // answered.
            auto* chooser = dynamic_cast<velmora::SpecifyColorsDialog*>(QApplication::activeModalWidget());
            if (chooser == nullptr || !chooser->isVisible()) return;
            ++colour_dialogs;
            if (colours_accepted)
                control<QPushButton>(*chooser, "cmdAccept")->click();
            else
                chooser->reject();
        });
        answerer.start();
        bool accepted = false;
        edit_cell(w, inside(w, 1, 1), [&](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText("typed");
            // The colour box chosen by key, then the colours.
            auto* box = control<QCheckBox>(d, "chkUseSpecifiedCellColors");
            box->setFocus();
            // Space works the box and the button here, because Return is the key under test and
            // must be pressed only once, at the end.
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(box->isChecked());
            auto* colours = control<QPushButton>(d, "cmdSpecifyCellColors");
            colours->setFocus();
            QTest::keyClick(colours, Qt::Key_Space);
            QCOMPARE(colour_dialogs, 1);
            // Return goes to whatever holds the focus after the colour dialog has closed, as it
            // would for a user who just goes on typing.
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            accepted = !d.isVisible() && d.answer().blnAccepted;
        });
        // Still one: had Return pressed the colour button again, the timer would have answered a
        // second dialog and the count would be 2.
        QCOMPARE(colour_dialogs, 1);
        QVERIFY(accepted);
        QCOMPARE(t.design().cell(1, 1).Content, std::string("typed"));
        // After a cancelled colour dialog the box stays checked, but no colours were chosen, so
        // the accepted cell has none of its own.
        QCOMPARE(t.design().cell(1, 1).has_own_colours(), colours_accepted);
    }

    void escape_still_cancels_the_cell_dialog()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        edit_cell(w, inside(w, 1, 1), [](velmora::CellInfoDialog& d) {
            control<QLineEdit>(d, "txbCellContent")->setText("typed");
            auto* align = control<QComboBox>(d, "cboAlign");
            align->setFocus();
            QTest::keyClick(align, Qt::Key_Down);
            // Escape is pressed in a list whose choice has just been changed, and it must close
            // the whole dialog and drop both the text and the alignment.
            QTest::keyClick(align, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        // A cell of a newly made design is the expected value, so any field that leaked out of the
        // cancelled dialog would show. The temporary design lives until the comparison is done.
        QVERIFY(t.design().cell(1, 1) == velmora::TableDesign().cell(1, 1));
    }

    void twenty_rows_show_their_numbers_whole_and_contents_stay_in_their_cells()
    {
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        select_size(w, "cboNumberOfRows", 20);
        select_size(w, "cboNumberOfColumns", 20);
        TableCell& first = t.design().cell(1, 1);
        // Twenty wide letters are far longer than a column about 25 pixels wide, so the text would
        // run over its neighbours if it were not clipped.
        first.Content = "MMMMMMMMMMMMMMMMMMMM";
        first.TextColor = 0x0000FF; // red
        first.BackgroundColor = 0xFFFFFF;
        t.DrawTable();
        const QImage image = grid_image(w);
        const velmora::GridLayout& layout = grid(w).layout();
        QCOMPARE(layout.H, 11);

        // The row numbers end before the last pixel of the gap in front of
        // the first cells: that column keeps the gaps' grey from top to
        // bottom, so no cell cuts a number.
        const int clear_column = 2 * velmora::grid_left_unit + 1;
        // Every pixel of the column is compared, so a single digit reaching too far or a cell
        // starting too early fails at its own row.
        for (int y = 0; y < image.height(); ++y) QCOMPARE(image.pixelColor(clear_column, y), inverted_white);
        // "20" is there, two digits wide, and ends above the area's bottom
        // edge, which cuts the last row.
        const int top = static_cast<int>(velmora::row_number_y(layout, 20));
        const int bottom = image.height() - 1;
        // The search starts with an empty range, left beyond right. If no digit is painted, right
        // - left stays negative and the width check fails.
        int left = clear_column;
        int right = -1;
        for (int x = 0; x < clear_column; ++x) {
            for (int y = top; y < bottom; ++y) {
                if (image.pixelColor(x, y) == inverted_white) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            // The last pixel row is left out of the search and must be plain grey, which shows
            // that the number ends above the edge and is not cut by it.
            QCOMPARE(image.pixelColor(x, bottom), inverted_white);
        }
        QVERIFY(right - left >= 8);

        // The red content shows in its cell and not in the gaps to its right
        // and below.
        const auto red_pixels = [&image](QPoint from, QPoint to) {
            int red = 0;
            for (int y = from.y(); y <= to.y(); ++y)
                for (int x = from.x(); x <= to.x(); ++x) red += is_red(image.pixelColor(x, y));
            return red;
        };
        // The text has been drawn at all, which the two zero counts below would not reveal. Red is
        // judged by thresholds because smoothed letter edges mix with the white: (255, 64, 64)
        // counts and (255, 128, 128) does not.
        QVERIFY(red_pixels({first.Left, first.Top}, {first.Right, first.Bottom}) > 0);
        // The gap is one pixel wide, so Right + 1 is the gap and Right + 2 the first pixel of the
        // next cell. Both must be free of red, and the same holds for the rows below.
        QCOMPARE(red_pixels({first.Right + 1, first.Top}, {first.Right + 2, first.Bottom + 2}), 0);
        QCOMPARE(red_pixels({first.Left, first.Bottom + 1}, {first.Right, first.Bottom + 2}), 0);
    }

    void the_grid_shows_alignment_and_font_size_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("valign");
        QTest::addColumn<QString>("size");
        QTest::newRow("not specified") << 0 << 0 << "";
        QTest::newRow("left, top") << 1 << 1 << "";
        QTest::newRow("center, middle") << 2 << 2 << "";
        QTest::newRow("right, bottom") << 3 << 3 << "";
        QTest::newRow("size +3") << 0 << 0 << "+3";
        QTest::newRow("size 1") << 0 << 0 << "1";
    }

    void the_grid_shows_alignment_and_font_size()
    {
        QFETCH(int, align);
        QFETCH(int, valign);
        QFETCH(QString, size);
        MainWindow& w = start();
        TableCreator& t = table_tab(w);
        TableCell& cell = t.design().cell(2, 2);
        cell.Content = "II";
        t.DrawTable();
        // Returns the smallest rectangle around all pixels of the cell that are not white, or an
        // empty one if the cell is blank. The cell is captured by reference, so its edges are read
        // anew on each call.
        const auto red_box = [&w, &cell] {
            const QImage image = grid_image(w);
            QRect box;
            for (int y = cell.Top; y <= cell.Bottom; ++y)
                for (int x = cell.Left; x <= cell.Right; ++x)
                    if (image.pixelColor(x, y) != white) box |= QRect(x, y, 1, 1);
            return box;
        };
        // The box before the change is the measure for the sizes below. It is taken while
        // alignment and font size are still unspecified.
        const QRect plain = red_box();
        cell.Align = align;
        cell.VAlign = valign;
        cell.FontSize = size.toStdString();
        t.DrawTable();
        const QRect shown = red_box();

        // Where the text stands in its cell (what is not white): the gaps
        // to the cell's edges.
        const int left = shown.left() - cell.Left;
        const int right = cell.Right - shown.right();
        const int top = shown.top() - cell.Top;
        const int bottom = cell.Bottom - shown.bottom();
        QVERIFY(!shown.isEmpty());
        switch (align) {
        // The two gaps may differ by 2 pixels, since an odd remainder cannot be split evenly and
        // letters have uneven margins.
        case 2: QVERIFY2(std::abs(left - right) <= 2, qPrintable(QString("%1 %2").arg(left).arg(right))); break;
        case 3: QVERIFY(right < 4 && left > right); break;
        // Covers 0 and 1: an alignment that is not specified looks like left. The vertical switch
        // treats 0 as top in the same way.
        default: QVERIFY(left < 4);
        }
        switch (valign) {
        case 2: QVERIFY(std::abs(top - bottom) <= 4); break;
        case 3: QVERIFY(bottom < 6 && top > bottom); break;
        default: QVERIFY(top < 6 && bottom > top);
        }
        // The product is divided as whole numbers, so a plain text 10 pixels high must grow to at
        // least 16.
        if (size == "+3") QVERIFY(shown.height() > plain.height() * 3 / 2);
        if (size == "1") QVERIFY(shown.height() < plain.height());
        // Without a font size the box keeps its width and height, so alignment only moves the
        // text.
        if (size.isEmpty()) QCOMPARE(shown.size(), plain.size());
    }

    void a_line_break_shows_as_a_mark_on_one_line_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        const QString mark(QChar(0x21B5));
        // CR LF is one break and gives one mark, not one for each character.
        QTest::newRow("CR LF") << "one\r\ntwo"
                               << "one" + mark + "two";
        QTest::newRow("LF") << "one\ntwo"
                            << "one" + mark + "two";
        QTest::newRow("CR") << "one\rtwo"
                            << "one" + mark + "two";
        // Two breaks in a row give two marks, so the empty line between them is still noticeable.
        QTest::newRow("an empty line") << "one\r\n\r\ntwo"
                                       << "one" + mark + mark + "two";
        QTest::newRow("no break") << "one two"
                                  << "one two";
    }

    void a_line_break_shows_as_a_mark_on_one_line()
    {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        QCOMPARE(velmora::one_line(content.toStdString()), shown);
    }

    void hovering_a_cell_tells_all_of_it()
    {
        MainWindow& w = start();
        TableCreator& t = table_with_spans(w);
        TableCell& cell = t.design().cell(2, 2);
        // Tags and an entity are both in the content, because a tip that passed it on unescaped
        // would show bold text and a bare "&".
        cell.Content = "a <b>bold</b> &amp; more\r\nsecond line";
        cell.FontFace = "Georgia";
        cell.FontSize = "+1";
        cell.Align = 2;
        cell.Width = 50;
        cell.WidthInPixels = 0;
        cell.TextColor = 0;
        cell.BackgroundColor = 0x00FFFF;
        t.DrawTable();
        const QString hint = "Left click to type a value into this cell (or to specify other cell data), right click "
                             "to copy this cell to other cells.";
        const QPoint frame(velmora::test::grid_frame, velmora::test::grid_frame);
        // The hover is over the covered cell (3, 3), and the tip describes its owner with both
        // spans. Height and vertical alignment were not set and have no entry. The colour 0x00FFFF
        // holds red in its low byte, so it reads #FFFF00.
        QCOMPARE(shown_tool_tip(&grid(w), inside(w, 3, 3) + frame),
                 "Cell at row 2 column 2, spanning 2 rows and 2 columns\n"
                 "Content: a <b>bold</b> &amp; more\n"
                 "second line\n"
                 "Font: face Georgia, size +1\n"
                 "Align: center, Width: 50%\n"
                 "Colors: text #000000, background #FFFF00\n\n" +
                     hint);
        // A plain cell names no span, font, alignment or colours, but its content line is there
        // even when empty.
        QCOMPARE(shown_tool_tip(&grid(w), inside(w, 1, 1) + frame), "Cell at row 1 column 1\nContent: \n\n" + hint);
        // Between the cells, the grid's own.
        QCOMPARE(shown_tool_tip(&grid(w), QPoint(5, 60) + frame), hint);
    }

    void tool_tips_show_their_tags_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tip");
        QTest::newRow("HTML wrapper") << "chkAddHTMLWrapper4"
                                      << "Add <HTML>...</HTML>";
        QTest::newRow("center table") << "chkCenterTable4"
                                      << "Add <CENTER>...</CENTER>.";
    }

    void tool_tips_show_their_tags()
    {
        QFETCH(QString, box);
        QFETCH(QString, tip);
        MainWindow& w = start();
        table_tab(w);
        // The tip names HTML tags, which would disappear if the text were shown as rich text
        // without escaping.
        QCOMPARE(shown_tool_tip(control<QCheckBox>(w, box), QPoint(5, 5)), tip);
    }
};

QTEST_MAIN(TableCreatorKeyboardTest)
#include "table_creator_keyboard_test.moc"
