// A drawing area that shows lines of text in a text colour on a background
// colour: the colour dialog's font samples and the Data to Table sample.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace velmora {

class ColourSample : public QWidget {
public:
    explicit ColourSample(QWidget* parent = nullptr) : QWidget(parent) {}

    struct Line {
        QString text;
        bool bold = false;
        bool italic = false;
    };

    // Clears the area to the background colour and draws the lines, one
    // below the other from the top left corner.
    void draw(int text_colour, int background_colour, std::vector<Line> lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor text_ = Qt::black;
    QColor background_ = Qt::white;
    std::vector<Line> lines_;
};

} // namespace velmora
