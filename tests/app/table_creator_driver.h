// What the tests of the Table Creator tab share: the grid as it is painted,
// clicks and keys that open the cell and copy dialogs, the size lists, and
// the tab's whole state.
#pragma once

#include "controls.h"
#include "shell/main_window.h"
#include "table/grid_geometry.h"
#include "table/table_file.h"
#include "tablecreator/cell_info_dialog.h"
#include "tablecreator/copy_cell_dialog.h"
#include "tablecreator/table_creator.h"
#include "tablecreator/table_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace velmora::test {

// The frame around the drawing area of the grid.
inline constexpr int grid_frame = 2;

inline TableGrid& grid(const MainWindow& w) { return *control<TableGrid>(w, "picTable"); }

// Save, Load and New.
inline QPushButton* save_load_button(const MainWindow& w, int k) { return control<QPushButton>(w, "cmdSaveLoad", k); }

// The window made the active one, as a user's window is, so that the keyboard
// focus and the keys of the tab's actions are real. The offscreen platform
// leaves a closed dialog the active window until another is activated.
inline MainWindow& activated(MainWindow& w)
{
    w.activateWindow();
    if (!QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }))
        qFatal("the window did not become active");
    return w;
}

// Shows the Table Creator tab with the grid at its smallest size: a drawing
// area of 516 x 231 pixels.
inline TableCreator& table_tab(MainWindow& w)
{
    show_tab(w, Tool::table_creator);
    grid(w).setFixedSize(520, 235);
    w.table_creator().DrawTable();
    return w.table_creator();
}

// The grid as painted, in pixels of its drawing area.
inline QImage grid_image(const MainWindow& w)
{
    const QImage whole = grid(w).grab().toImage();
    return whole.copy(grid_frame, grid_frame, whole.width() - 2 * grid_frame, whole.height() - 2 * grid_frame);
}

inline QColor pixel(const MainWindow& w, int x, int y) { return grid_image(w).pixelColor(x, y); }

inline const QColor white(255, 255, 255);
inline const QColor inverted_white(127, 127, 127);
inline const QColor light_grey(192, 192, 192);

// Sets the table colours as the colour dialog would, leaving the check box
// as it is.
inline void set_table_colours(MainWindow& w, int text, int background)
{
    ColourSets& sets = w.colour_sets();
    sets.set_choice(ColourSet::table_creator, {sets.choice(ColourSet::table_creator).use, text, background});
}

// Runs trigger, which opens the dialog, and action on the dialog while it is
// open; a dialog that action leaves open is cancelled. Returns whether the
// dialog opened.
template <class Dialog>
bool with_dialog(const MainWindow& w, const char* dialog_name, const std::function<void()>& trigger,
                 const std::function<void(Dialog&)>& action)
{
    Dialog* dialog = control<Dialog>(w, dialog_name);
    bool opened = false;
    // Only the dialog's event loop fires the timer; without a dialog the
    // guard drops it.
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        opened = dialog->isVisible();
        action(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    trigger();
    return opened;
}

// Releases a mouse button over the grid at a point of its drawing area and
// runs action on the dialog the click opens.
template <class Dialog>
bool click_grid(MainWindow& w, QPoint at, Qt::MouseButton button, const char* dialog_name,
                const std::function<void(Dialog&)>& action)
{
    return with_dialog<Dialog>(
        w, dialog_name, [&] { QTest::mouseClick(&grid(w), button, {}, at + QPoint(grid_frame, grid_frame)); }, action);
}

inline void edit_cell(MainWindow& w, QPoint at, const std::function<void(CellInfoDialog&)>& action)
{
    QVERIFY(click_grid<CellInfoDialog>(w, at, Qt::LeftButton, "frmCellInfo", action));
}

inline void copy_cell(MainWindow& w, QPoint at, const std::function<void(CopyCellDialog&)>& action)
{
    QVERIFY(click_grid<CopyCellDialog>(w, at, Qt::RightButton, "frmCopyCell", action));
}

// A point 10 pixels inside the top-left corner of the cell (r, c) as the
// grid's layout places it.
inline QPoint inside(const MainWindow& w, int r, int c)
{
    const GridRect cell = cell_rect(grid(w).layout(), r, c, 1, 1);
    return {cell.left + 10, cell.top + 10};
}

// Chooses n in the size list "cboNumberOfRows" or "cboNumberOfColumns".
inline void select_size(const MainWindow& w, const char* list, int n)
{
    control<QComboBox>(w, list)->setCurrentIndex(n - 1);
}

// The whole design and its settings as the tab shows them.
inline TableFile shown_table(MainWindow& w)
{
    TableCreator& t = w.table_creator();
    // The design takes the size lists' size at each drawing.
    t.DrawTable();
    return {t.options(), t.design(), output_field(w, Tool::table_creator)->text().toStdString()};
}

// A design with a spanning header, coloured cells, a font, and options set.
inline void design_a_table(MainWindow& w)
{
    TableCreator& t = w.table_creator();
    TableDesign& cells = t.design();
    select_size(w, "cboNumberOfRows", 4);
    select_size(w, "cboNumberOfColumns", 5);
    cells.change_span(1, 1, 1, 5);
    cells.cell(1, 1).Content = "Fruit \"prices\"";
    cells.cell(1, 1).Align = 2;
    for (int c = 1; c <= 5; ++c) {
        cells.cell(2, c).BackgroundColor = 0x00FFFF;
        cells.cell(2, c).TextColor = 0;
        cells.cell(2, c).FontFace = "Georgia";
    }
    cells.cell(3, 2).Content = "line one\r\nline two, and more";
    cells.cell(4, 5).Width = 20;
    cells.cell(4, 5).WidthInPixels = 0;
    control<QCheckBox>(w, "chkAddHTMLWrapper4")->setChecked(true);
    control<QCheckBox>(w, "chkAddPlaceMarkers")->setChecked(true);
    w.colour_sets().set_choice(ColourSet::table_creator,
                               {true, w.colour_sets().choice(ColourSet::table_creator).text, 0xEEEEEE});
    TableLayout layout = w.table_layouts().layout(LayoutSet::table_creator);
    layout.border = 0;
    w.table_layouts().set_layout(LayoutSet::table_creator, layout);
    output_field(w, Tool::table_creator)->setText("/somewhere/fruit, 2026.htm");
    t.DrawTable();
}

} // namespace velmora::test
