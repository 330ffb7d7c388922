// Showing a text box's text in a text colour on a background colour, both
// colour values (R + 256 x G + 65536 x B).
#pragma once

#include "text/colour_values.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velmora {

// The colour of a colour value; parts beyond 255 (a damaged design's value)
// keep their low byte rather than giving an invalid colour.
inline QColor colour_of_value(int value)
{
    return QColor(RedOf(value) & 0xFF, GreenOf(value) & 0xFF, BlueOf(value) & 0xFF);
}

inline void show_text_in_colours(QWidget& box, int text_colour, int background_colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, colour_of_value(text_colour));
    palette.setColor(QPalette::Base, colour_of_value(background_colour));
    box.setPalette(palette);
}

} // namespace velmora
