// frmSpecifyColors: the modal dialog in which a text colour and a background
// colour are chosen, part by part.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace velmora {

class ColourSample;

class SpecifyColorsDialog : public QDialog {
public:
    explicit SpecifyColorsDialog(QWidget* parent = nullptr);

    // Set by the caller before showing, read after an Accept.
    int lngTextColor = 0;
    int lngBackgroundColor = 0xFFFFFF;
    bool blnAccepted = false;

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

    bool blnReady = false;
};

} // namespace velmora
