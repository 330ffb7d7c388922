/*
 * Paints a table design as a grid of cells and turns mouse, key and tool tip events into cell
 * positions. DrawTable has to come first: it stores the colours, has place_cells compute the
 * layout and write each visible cell's rectangle into the design, and asks for a repaint; before
 * that paintEvent draws only the frame. The click test reads the stored rectangles while painting
 * works them out again from the same layout_, so the two agree. Cell coordinates count from the
 * corner of contentsRect, inside the frame, so events subtract that offset and the painter adds
 * it. Clicks and command keys leave through the released and key_pressed callbacks.
 */
#include "tablecreator/table_grid.h"

#include "tablecreator/colour_palette.h"
#include "tablecreator/dialog_controls.h"
#include "text/colour_values.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>

namespace velmora {

namespace {

constexpr int light_grey_value = 12632256;
// Where a content's line break is, on its one drawn line.
constexpr char16_t line_break_mark = u'\u21B5';

const QString grid_hint = "Left click to type a value into this cell (or to specify other cell data), right click to "
                          "copy this cell to other cells.";

// Text placed with its top-left corner at (x, y).
void place_text(QPainter& painter, double x, double y, const QString& text)
{
    // drawText takes the baseline of the text, so the ascent is added to make y its top edge.
    painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), text);
}

// The numbers' font, made smaller where the two-digit row numbers of a table
// of this many rows would not fit the left strip: they stand at x = 0 and
// must end before the gap's last pixel, so that the first cell, drawn from
// 2L + 2 on, cuts none of them.
QFont row_number_font(const QFont& numbers, int rows)
{
    // Pixels 0 to 2L are 2L + 1 in number, which leaves pixel 2L + 1 free before the first cell.
    constexpr int room = 2 * grid_left_unit + 1;
    constexpr double smallest_size = 4;
    QFont font = numbers;
    // The font is captured by reference, so each call measures the size the loop has just set.
    // Counting starts at 10: a table of up to nine rows measures 0 and keeps its font.
    const auto widest = [&font, rows] {
        const QFontMetrics metrics(font);
        int width = 0;
        for (int r = 10; r <= rows; ++r) width = std::max(width, metrics.horizontalAdvance(QString::number(r)));
        return width;
    };
    while (widest() > room && font.pointSizeF() > smallest_size) font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

// A QRect made from two points includes both corners: left 10 and right 19 give a width of 10.
QRect rect_between(const GridRect& rect) { return {QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)}; }

// "1 row", "2 columns".
QString counted(int n, const char* what) { return QString::number(n) + " " + what + (n == 1 ? "" : "s"); }

QString setting_with_unit(int value, int in_pixels)
{
    // Any nonzero flag means pixels: 50 with 0 reads "50%", 50 with 1 reads "50 pixels".
    return QString::number(value) + (in_pixels != 0 ? " pixels" : "%");
}

QString hex_text(int colour) { return QString::fromStdString(ColorToHexText(colour)); }

} // namespace

QString one_line(const std::string& content)
{
    const QString mark(QChar{line_break_mark});
    // CR LF has to be replaced first; otherwise its two characters would each become a mark and
    // one break would show as two.
    return QString::fromStdString(content).replace("\r\n", mark).replace(u'\n', mark).replace(u'\r', mark);
}

TableGrid::TableGrid(TableDesign& design, QWidget* parent) : QFrame(parent), design_(design)
{
    setObjectName("picTable");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // 7810 by 3520 twips; the grid grows with the window.
    setMinimumSize(520, 235);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focus comes by Tab and by click; without it keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(plain_tool_tip(grid_hint));
}

void TableGrid::DrawTable(int table_text_colour, int table_background_colour)
{
    text_colour_ = table_text_colour;
    background_colour_ = table_background_colour;
    // From here on paintEvent, the cell tool tips and resizeEvent work with the layout, which
    // place_cells fills in below before any of them can run.
    drawn_ = true;
    // paintEvent looks the outlined cell up in the design, so a position from an earlier table
    // size must not survive. A caller that wants an outline calls HighlightCell after DrawTable.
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
    // A RowSpan of 0 marks a cell covered by a span. Where (1, 1) spans two columns, asking for
    // (1, 2) outlines (1, 1), sets col to 1 and returns false.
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

std::optional<CellPosition> TableGrid::cell_at(QPoint at) const
{
    for (int r = 1; r <= design_.intNumRows; ++r) {
        for (int c = 1; c <= design_.intNumCols; ++c) {
            const TableCell& cell = design_.cell(r, c);
            // Covered cells are passed over because place_cells does not refresh their rectangles.
            if (cell.is_visible() && cell.Left <= at.x() && at.x() <= cell.Right && cell.Top <= at.y() &&
                at.y() <= cell.Bottom)
                return CellPosition{r, c};
        }
    }
    return std::nullopt;
}

CellPosition TableGrid::current_cell() const
{
    // The position is clamped when read, not when the table shrinks: row 8 in a table of five rows
    // reads as row 5, and counts as row 8 again once the table has grown back. The table must have
    // at least one row and one column, or the clamp has no valid range.
    return design_.owner_of(std::clamp(position_.row, 1, design_.intNumRows),
                            std::clamp(position_.col, 1, design_.intNumCols));
}

void TableGrid::set_current_cell(CellPosition at)
{
    position_ = at;
    update();
}

bool TableGrid::move_current_cell(int key)
{
    // From the current cell's edges, so that a span is crossed in one move.
    const CellPosition at = current_cell();
    const TableCell& cell = design_.cell(at.row, at.col);
    // The target starts from the position, not from the owner, so the coordinate that is not moved
    // is kept. With a span of two rows and three columns at (1, 1) and the position at (2, 1),
    // Right goes to column 1 + 3 = 4 and stays in row 2.
    CellPosition to{std::clamp(position_.row, 1, design_.intNumRows), std::clamp(position_.col, 1, design_.intNumCols)};
    switch (key) {
    case Qt::Key_Left: to.col = at.col - 1; break;
    // The lower bound of 1 makes the step at least one column, whatever the span holds.
    case Qt::Key_Right: to.col = at.col + std::clamp(cell.ColSpan, 1, grid_limit); break;
    case Qt::Key_Up: to.row = at.row - 1; break;
    case Qt::Key_Down: to.row = at.row + std::clamp(cell.RowSpan, 1, grid_limit); break;
    case Qt::Key_Home: to.col = 1; break;
    case Qt::Key_End: to.col = design_.intNumCols; break;
    default: return false;
    }
    // At the table's edge the current cell stays.
    if (to.row >= 1 && to.row <= design_.intNumRows && to.col >= 1 && to.col <= design_.intNumCols) {
        position_ = to;
        update();
    }
    // A key stopped at the edge still counts as handled, so that it is not passed on to the
    // parent.
    return true;
}

void TableGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    std::optional<GridKey> command;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)
        command = GridKey::edit;
    else if (key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        command = GridKey::copy;
    else if (key == Qt::Key_Delete)
        command = GridKey::clear;
    if (command) {
        // The key is taken even when no callback is set.
        event->accept();
        if (key_pressed) key_pressed(*command);
        return;
    }
    if (move_current_cell(key)) {
        event->accept();
        return;
    }
    // The base class leaves keys it does not use to the parent widget.
    QFrame::keyPressEvent(event);
}

void TableGrid::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The dotted outline depends on hasFocus(), so gaining or losing the focus needs a repaint.
    update();
}

void TableGrid::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

QString TableGrid::describe_cell(CellPosition at) const
{
    const TableCell& cell = design_.cell(at.row, at.col);
    QString heading = QStringLiteral("Cell at row %1 column %2").arg(at.row).arg(at.col);
    if (cell.RowSpan > 1 || cell.ColSpan > 1)
        heading += ", spanning " + counted(cell.RowSpan, "row") + " and " + counted(cell.ColSpan, "column");
    // The whole content, its line breaks as the tool tip's own.
    const QString content = QString::fromStdString(cell.Content).replace("\r\n", "\n").replace(u'\r', u'\n');
    // The heading and content are always listed; the settings below add a line only where the cell
    // specifies them.
    QStringList lines{heading, "Content: " + content};

    QStringList font;
    if (!cell.FontFace.empty()) font << "face " + QString::fromStdString(cell.FontFace);
    if (!cell.FontSize.empty()) font << "size " + QString::fromStdString(cell.FontSize);
    if (!font.isEmpty()) lines << "Font: " + font.join(", ");
    QStringList placing;
    // Only 1 to 3 have a name to show; other values count as not specified.
    if (cell.Align >= 1 && cell.Align <= 3) placing << QString("Align: ") + horizontal_alignment_name(cell.Align);
    if (cell.VAlign >= 1 && cell.VAlign <= 3) placing << QString("VAlign: ") + vertical_alignment_name(cell.VAlign);
    if (cell.Width != not_specified) placing << "Width: " + setting_with_unit(cell.Width, cell.WidthInPixels);
    if (cell.Height != not_specified) placing << "Height: " + setting_with_unit(cell.Height, cell.HeightInPixels);
    if (!placing.isEmpty()) lines << placing.join(", ");
    if (cell.has_own_colours())
        lines << "Colors: text " + hex_text(cell.TextColor) + ", background " + hex_text(cell.BackgroundColor);
    lines << QString() << grid_hint;
    return lines.join(u'\n');
}

bool TableGrid::event(QEvent* event)
{
    // Over a cell the tool tip tells all of it; elsewhere the grid's own.
    if (event->type() == QEvent::ToolTip && drawn_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The event's position counts from the widget's corner, frame included, while cell
        // rectangles start inside the frame.
        const QPoint offset = contentsRect().topLeft();
        if (const auto at = cell_at(help->pos() - offset)) {
            const TableCell& cell = design_.cell(at->row, at->col);
            // The rectangle ties the tip to its cell: Qt hides it once the mouse leaves, so the
            // next cell gets its own text. It is moved by the offset because showText expects
            // widget coordinates.
            QToolTip::showText(
                help->globalPos(), plain_tool_tip(describe_cell(*at)), this,
                rect_between(cell_rect(layout_, at->row, at->col, cell.RowSpan, cell.ColSpan)).translated(offset));
            return true;
        }
    }
    return QFrame::event(event);
}

// Paints in layers, each over the last: gap colour, numbers, cells, the grey beyond the table,
// then the outlines, which would be hidden if drawn any earlier.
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
    const int inverted =
        ComposeColor((RedOf(background_colour_) + 128) % 256, (GreenOf(background_colour_) + 128) % 256,
                     (BlueOf(background_colour_) + 128) % 256);
    // Adding 128 modulo 256 shifts each channel by half its range, so the gaps stand out even on
    // mid grey, where 255 minus the value would hardly differ: 128 becomes 0 and 255 becomes 127.
    painter.fillRect(QRect(0, 0, width, height), colour_of_value(inverted));

    QFont numbers = font();
    numbers.setPointSize(10);
    numbers.setBold(false);
    painter.setFont(numbers);
    // The numbers stand on the inverted colour, so the background colour itself is readable there.
    painter.setPen(colour_of_value(background_colour_));
    for (int c = 1; c <= design_.intNumCols; ++c)
        place_text(painter, column_number_x(layout_, c), 0, QString::number(c));
    // The font is set before the lowest position is worked out, since that uses the metrics of the
    // painter's current font.
    painter.setFont(row_number_font(numbers, design_.intNumRows));
    // A number stays above the area's bottom edge even where that edge cuts
    // the last row.
    const double lowest = height - 1 - painter.fontMetrics().ascent();
    for (int r = 1; r <= design_.intNumRows; ++r)
        place_text(painter, row_number_x(r), std::min(row_number_y(layout_, r), lowest), QString::number(r));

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
                // An owner in the same row has just been painted, so only later rows repeat it. A
                // span of two rows and three columns is painted four times: once as itself and
                // once for each covered cell of its second row.
                if (owner.row < r && design_.cell(owner.row, owner.col).is_visible())
                    paint_cell(painter, owner.row, owner.col);
            }
        }
    }

    // The far corner lies one pixel outside the area; the clip set above cuts it off.
    if (layout_.X + 2 <= width)
        painter.fillRect(QRect(QPoint(layout_.X + 2, 0), QPoint(width, height)), colour_of_value(light_grey_value));
    if (layout_.Y + 2 <= height)
        painter.fillRect(QRect(QPoint(0, layout_.Y + 2), QPoint(width, height)), colour_of_value(light_grey_value));

    painter.setBrush(Qt::NoBrush);
    const auto outline_colour = [this](const TableCell& cell) {
        return colour_of_value(cell.has_own_colours() ? cell.TextColor : text_colour_);
    };
    if (outlined_) {
        const TableCell& cell = design_.cell(outlined_->row, outlined_->col);
        const GridRect rect = cell_rect(layout_, outlined_->row, outlined_->col, cell.RowSpan, cell.ColSpan);
        painter.setPen(outline_colour(cell));
        // A one-pixel pen draws one pixel beyond the given width, so right minus left puts the
        // line on the cell's last column: 10 and 19 give width 9 and lines at 10 and 19.
        painter.drawRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    }
    // The keyboard's current cell: a dotted outline a pixel inside its
    // edge, apart from the outline above, and only while the keys reach it.
    const CellPosition current = current_cell();
    const TableCell& cell = design_.cell(current.row, current.col);
    if (hasFocus() && cell.is_visible()) {
        const GridRect rect = cell_rect(layout_, current.row, current.col, cell.RowSpan, cell.ColSpan);
        painter.setPen(QPen(outline_colour(cell), 1, Qt::DotLine));
        // With left 10 and right 19 this outline runs from 11 to 18.
        painter.drawRect(QRect(rect.left + 1, rect.top + 1, rect.right - rect.left - 2, rect.bottom - rect.top - 2));
    }
}

void TableGrid::paint_cell(QPainter& painter, int r, int c) const
{
    const TableCell& cell = design_.cell(r, c);
    const QRect rect = rect_between(cell_rect(layout_, r, c, cell.RowSpan, cell.ColSpan));
    const bool own = cell.has_own_colours();
    painter.fillRect(rect, colour_of_value(own ? cell.BackgroundColor : background_colour_));
    if (cell.Content.empty()) return;
    // The font below is scaled from the painter's own, so without the matching restore each cell's
    // scale would multiply into the next, and its clip would cut later cells.
    painter.save();
    // Intersecting keeps the drawing area's clip in force for cells that reach past its edge.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(colour_of_value(own ? cell.TextColor : text_colour_));
    // The cell's font size and alignment, as the page will have them; an
    // alignment not specified stays at the top left.
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * font_size_scale(cell.FontSize));
    painter.setFont(font);
    const QString text = one_line(cell.Content);
    const double free_width = rect.width() - painter.fontMetrics().horizontalAdvance(text);
    const double free_height = rect.height() - painter.fontMetrics().height();
    // The free width is negative when the text is wider than the cell. For a text of 60 in a cell
    // of 40, centring starts at -10 and cuts both ends, right alignment starts at -20 and cuts the
    // beginning.
    const double x = cell.Align == 2 ? free_width / 2 : cell.Align == 3 ? free_width : 0;
    const double y = cell.VAlign == 2 ? free_height / 2 : cell.VAlign == 3 ? free_height : 0;
    place_text(painter, rect.left() + x, rect.top() + y, text);
    painter.restore();
}

void TableGrid::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The stored rectangles depend on the size, so clicks would meet the wrong cells if they were
    // not placed again.
    if (drawn_) place_cells();
}

void TableGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Every button is reported. A press begun on the grid may be released outside it, so the point
    // can lie beyond all cells, for which cell_at returns no position.
    if (released) released(event->button(), event->position().toPoint() - contentsRect().topLeft());
}

} // namespace velmora
