/*
 * Paints a block of text lines in two stored colours. draw stores what it is given and asks for a
 * repaint; paintEvent later renders the stored lines afresh whenever Qt needs the widget drawn.
 */
#include "colours/colour_sample.h"

#include "text/colour_values.h"

#include <QPainter>

namespace velmora {

namespace {

// The colour of a colour value (R + 256 x G + 65536 x B).
QColor colour_of(int value) { return QColor(RedOf(value), GreenOf(value), BlueOf(value)); }

} // namespace

void ColourSample::draw(int text_colour, int background_colour, std::vector<Line> lines)
{
    text_ = colour_of(text_colour);
    background_ = colour_of(background_colour);
    lines_ = std::move(lines);
    update();
}

void ColourSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(text_);
    int top = 0;
    for (const Line& line : lines_) {
        QFont font = this->font();
        font.setBold(line.bold);
        font.setItalic(line.italic);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // drawText takes the baseline, so the ascent is added: with top 0 and an ascent of 12 the
        // text stands on y = 12.
        painter.drawText(2, top + metrics.ascent(), line.text);
        top += metrics.height() + 2;
    }
}

} // namespace velmora
