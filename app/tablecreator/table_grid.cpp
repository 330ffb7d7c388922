#include "tablecreator/table_grid.h"

#include "tablecreator/colour_palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

constexpr int light_grey_value = 12632256;

// Text placed with its top-left corner at (x, y).
void place_text(QPainter& painter, double x, double y, const QString& text)
{
    painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), text);
}

} // namespace

TableGrid::TableGrid(TableDesign& design, QWidget* parent) : QFrame(parent), design_(design)
{
    setObjectName("picTable");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // 7810 by 3520 twips; the grid grows with the window.
    setMinimumSize(520, 235);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip("Left click to type a value into this cell (or to specify other cell data), right click to copy "
               "this cell to other cells.");
}

void TableGrid::DrawTable(int table_text_colour, int table_background_colour)
{
    text_colour_ = table_text_colour;
    background_colour_ = table_background_colour;
    drawn_ = true;
    outlined_.reset();
    place_cells();
    update();
}

void TableGrid::place_cells()
{
    const QRect area = contentsRect();
    layout_ = grid_layout(area.width(), area.height(), design_.intNumRows, design_.intNumCols);
    for (int r = 1; r <= design_.intNumRows; ++r) {
        for (int c = 1; c <= design_.intNumCols; ++c) {
            TableCell& cell = design_.cell(r, c);
            if (!cell.is_visible()) continue;
            const GridRect rect = cell_rect(layout_, r, c, cell.RowSpan, cell.ColSpan);
            cell.Top = rect.top;
            cell.Left = rect.left;
            cell.Bottom = rect.bottom;
            cell.Right = rect.right;
        }
    }
}

bool TableGrid::HighlightCell(int& row, int& col)
{
    bool visible = true;
    if (design_.cell(row, col).RowSpan == 0) {
        const CellPosition owner = design_.owner_of(row, col);
        row = owner.row;
        col = owner.col;
        visible = false;
    }
    outlined_ = CellPosition{row, col};
    update();
    return visible;
}

void TableGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!drawn_) return;
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const int width = area.width();
    const int height = area.height();

    // The gaps between the cells show the inverted table background.
    const int inverted = ComposeColor((RedOf(background_colour_) + 128) % 256,
                                      (GreenOf(background_colour_) + 128) % 256,
                                      (BlueOf(background_colour_) + 128) % 256);
    painter.fillRect(QRect(0, 0, width, height), colour_of_value(inverted));

    QFont numbers = font();
    numbers.setPointSize(10);
    numbers.setBold(false);
    painter.setFont(numbers);
    painter.setPen(colour_of_value(background_colour_));
    for (int c = 1; c <= design_.intNumCols; ++c)
        place_text(painter, column_number_x(layout_, c), 0, QString::number(c));
    for (int r = 1; r <= design_.intNumRows; ++r)
        place_text(painter, row_number_x(r), row_number_y(layout_, r), QString::number(r));

    QFont content = font();
    content.setPointSize(8);
    content.setBold(false);
    painter.setFont(content);
    for (int r = 1; r <= design_.intNumRows; ++r) {
        for (int c = 1; c <= design_.intNumCols; ++c) {
            const TableCell& cell = design_.cell(r, c);
            if (cell.is_visible()) {
                paint_cell(painter, r, c);
            } else if (cell.RowSpan == 0) {
                // A covered cell below its owner's row paints the owner again,
                // over whatever the cells to its left drew into it.
                const CellPosition owner = design_.owner_of(r, c);
                if (owner.row < r && design_.cell(owner.row, owner.col).is_visible())
                    paint_cell(painter, owner.row, owner.col);
            }
        }
    }

    if (layout_.X + 2 <= width)
        painter.fillRect(QRect(QPoint(layout_.X + 2, 0), QPoint(width, height)), colour_of_value(light_grey_value));
    if (layout_.Y + 2 <= height)
        painter.fillRect(QRect(QPoint(0, layout_.Y + 2), QPoint(width, height)), colour_of_value(light_grey_value));

    if (outlined_) {
        const TableCell& cell = design_.cell(outlined_->row, outlined_->col);
        const GridRect rect = cell_rect(layout_, outlined_->row, outlined_->col, cell.RowSpan, cell.ColSpan);
        painter.setPen(colour_of_value(cell.has_own_colours() ? cell.TextColor : text_colour_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    }
}

void TableGrid::paint_cell(QPainter& painter, int r, int c) const
{
    const TableCell& cell = design_.cell(r, c);
    const GridRect rect = cell_rect(layout_, r, c, cell.RowSpan, cell.ColSpan);
    const bool own = cell.has_own_colours();
    painter.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)),
                     colour_of_value(own ? cell.BackgroundColor : background_colour_));
    if (cell.Content.empty()) return;
    painter.setPen(colour_of_value(own ? cell.TextColor : text_colour_));
    place_text(painter, rect.left, rect.top, QString::fromStdString(cell.Content));
}

void TableGrid::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (drawn_) place_cells();
}

void TableGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (released) released(event->button(), event->position().toPoint() - contentsRect().topLeft());
}

} // namespace velmora
