// picTable: the Table Creator's grid. It paints the design whole in every
// paint event, so covering and uncovering the window shows the same picture,
// and records where each cell lies for the click test. It takes the keyboard
// focus too: a current cell, moved by the arrow keys, that the keys Enter,
// F2, the menu key and Delete act on.
#pragma once

#include "table/grid_geometry.h"
#include "table/table_design.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// What a key asks of the current cell: its cell dialog (Enter, F2), its copy
// dialog (the menu key, Shift+F10), or its content cleared (Delete).
enum class GridKey { edit, copy, clear };

// A content as the grid shows it, on one line: each line break (CR LF, LF
// or CR) becomes a visible mark.
QString one_line(const std::string& content);

class TableGrid : public QFrame {
public:
    explicit TableGrid(TableDesign& design, QWidget* parent = nullptr);

    // Redraws the grid in the table colours and records every visible
    // cell's rectangle in the design; removes the outline.
    void DrawTable(int table_text_colour, int table_background_colour);

    // Outlines the cell (row, col), or its owner when it is covered; then
    // row and col name the owner and the result is false.
    bool HighlightCell(int& row, int& col);

    // The layout of the last drawing.
    const GridLayout& layout() const { return layout_; }

    // The visible cell whose rectangle of the last drawing holds the point
    // of the drawing area (edges included); the first in row order.
    std::optional<CellPosition> cell_at(QPoint at) const;

    // The keyboard's current cell: the owner of the position the keys have
    // reached, held within the table.
    CellPosition current_cell() const;
    void set_current_cell(CellPosition at);

    // A mouse button released over the grid, at a point of the drawing area.
    std::function<void(Qt::MouseButton, QPoint)> released;
    // A key that acts on the current cell.
    std::function<void(GridKey)> key_pressed;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Computes the layout for the current size and stores the rectangles.
    void place_cells();
    // Fills the cell's rectangle and places its content, cut at the
    // rectangle, in the painter's font.
    void paint_cell(QPainter& painter, int r, int c) const;
    // Moves the current cell for an arrow, Home or End; false for other keys.
    bool move_current_cell(int key);
    // The whole content and the settings of a cell, for its tool tip.
    QString describe_cell(CellPosition at) const;

    TableDesign& design_;
    GridLayout layout_;
    bool drawn_ = false;
    int text_colour_ = 0;
    int background_colour_ = 0xFFFFFF;
    std::optional<CellPosition> outlined_;
    // Where the keys have moved to; inside a span it keeps the row and
    // column the keys came along, so that leaving the span goes on from them.
    CellPosition position_{1, 1};
};

} // namespace velmora
