// frmSpecifyColors: the modal dialog in which a text colour and a background
// colour are chosen, part by part. show_colours fills it, exec() shows it, and
// answer() tells what it ended with.
#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace velmora {

class ColourSample;

// Colour values are R + 256 x G + 65536 x B.
struct ColourQuestion {
    // Whose colours these are, shown at the top ("Text to HTML: page colors").
    QString what_this_is;
    int lngTextColor = 0;
    int lngBackgroundColor = 0xFFFFFF;
};

// The colours the dialog ended with, to be used only when blnAccepted.
struct ColourAnswer {
    bool blnAccepted = false;
    int lngTextColor = 0;
    int lngBackgroundColor = 0xFFFFFF;
};

class SpecifyColorsDialog : public QDialog {
public:
    explicit SpecifyColorsDialog(QWidget* parent = nullptr);

    // Fills the dialog for the question; the caller may place it, then exec().
    void show_colours(const ColourQuestion& question);
    ColourAnswer answer() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Part { red, green, blue };
    QScrollBar* bar(Part part, int row) const;
    QLineEdit* box(Part part, int row) const;
    void scroll_bar_moved(Part part, int row);
    void text_box_changed(Part part, int row);
    void more_colours(int row);
    void UpdateColorValue(int row);
    void UpdateHexLabel(int row);
    void DrawFontSamples();

    int lngTextColor = 0;
    int lngBackgroundColor = 0xFFFFFF;
    bool blnAccepted = false;
    bool blnReady = false;

    QLabel* lblWhatThisIs = nullptr;
    // Row 0 is the text colour, row 1 the background colour.
    std::array<QScrollBar*, 2> vsbRed{};
    std::array<QScrollBar*, 2> vsbGreen{};
    std::array<QScrollBar*, 2> vsbBlue{};
    std::array<QLineEdit*, 2> txbRed{};
    std::array<QLineEdit*, 2> txbGreen{};
    std::array<QLineEdit*, 2> txbBlue{};
    std::array<QLabel*, 2> lblHexColor{};
    // Open the desktop's colour chooser for the row's colour.
    std::array<QPushButton*, 2> cmdMoreColors{};
    ColourSample* pic123Testing = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace velmora
