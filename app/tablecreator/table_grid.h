// picTable: the Table Creator's grid. It paints the design whole in every
// paint event, so covering and uncovering the window shows the same picture,
// and records where each cell lies for the click test.
#pragma once

#include "table/grid_geometry.h"
#include "table/table_design.h"

#include <QFrame>

#include <functional>
#include <optional>

namespace velmora {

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

    // A mouse button released over the grid, at a point of the drawing area.
    std::function<void(Qt::MouseButton, QPoint)> released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Computes the layout for the current size and stores the rectangles.
    void place_cells();
    // Fills the cell's rectangle and places its content in the painter's font.
    void paint_cell(QPainter& painter, int r, int c) const;

    TableDesign& design_;
    GridLayout layout_;
    bool drawn_ = false;
    int text_colour_ = 0;
    int background_colour_ = 0xFFFFFF;
    std::optional<CellPosition> outlined_;
};

} // namespace velmora
