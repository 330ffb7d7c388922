// The main window's four colour sets. Each has a check box that puts its
// colours to use and a button that opens the colour dialog; the page and
// Data to Table sets show their colour texts, and Data to Table a sample. The
// sets share one colour dialog, made on first use.
#pragma once

#include "common/tools.h"

#include <QByteArray>

#include <functional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

class ColourSample;
class SpecifyColorsDialog;

// The colours of a set, and whether its check box puts them to use.
struct ColourChoice {
    bool use = false;
    int text = 0; // colour values, R + 256 x G + 65536 x B
    int background = 0xFFFFFF;
    bool operator==(const ColourChoice&) const = default;
};

class ColourSets {
public:
    // The colour dialog is a child of window, placed near its right edge.
    explicit ColourSets(QWidget* window);

    // The set's controls in a box of their own; made once for each set.
    QWidget* make_controls(ColourSet set);

    // The start state: black on white, no set in use.
    void reset();

    ColourChoice choice(ColourSet set) const;
    // Sets the check box and the colours as a user's choice would.
    void set_choice(ColourSet set, const ColourChoice& choice);

    // The colour texts ("#RRGGBB") the library takes for the set: empty
    // unless its check box is checked.
    std::pair<QByteArray, QByteArray> colour_texts(ColourSet set) const;

    // Enables or disables the set's check box (a page with a custom header
    // takes no colours of its own).
    void allow_choice(ColourSet set, bool allowed);

    // The colour dialog, which the Table Creator's cell dialog uses too.
    SpecifyColorsDialog& chooser();

    // Runs after each change of a set's check box or colours.
    std::function<void()> changed;
    // Runs when new colours were chosen for a set in the dialog.
    std::function<void(ColourSet)> colours_chosen;

private:
    struct Controls {
        QCheckBox* chkUseSpecifiedColors = nullptr;
        QPushButton* cmdSpecifyColors = nullptr;
        // Not in the Table Creator's set.
        QLabel* lblTextColor = nullptr;
        QLabel* lblTextHex = nullptr;
        QLabel* lblBackgroundColor = nullptr;
        QLabel* lblBackgroundHex = nullptr;
    };

    void use_colours_clicked(ColourSet set);
    void specify_colours_clicked(ColourSet set);
    void DrawColorSample();
    void show_colour_texts(ColourSet set);
    void report_change();

    QWidget* window_;
    PerColourSet<Controls> controls_;
    PerColourSet<int> lngTextColors;
    PerColourSet<int> lngBackgroundColors;
    ColourSample* picSample = nullptr;
    SpecifyColorsDialog* frmSpecifyColors = nullptr;
};

} // namespace velmora
