// The controls that each tool page has once, and those of the two header
// and footer sets; each is named by its tool's or set's index ("Label2_3"),
// the Quit button and the user guide link by the index of its tab.
#pragma once

#include "common/file_field.h"

#include <QString>

class QLabel;
class QPushButton;

namespace velmora {

class LinkLabel;

struct ToolControls {
    // Only the tools that convert an input file have these three.
    FileField* txbInputFile = nullptr;
    QPushButton* cmdSpecifyInputFile = nullptr;
    QPushButton* cmdViewInputFile = nullptr;
    FileField* txbOutputFile = nullptr;
    QPushButton* cmdSpecifyOutputFile = nullptr;
    QPushButton* cmdViewOutputFile = nullptr;
    QPushButton* cmdPerformOperation = nullptr;
    QString action_tip; // the action button's tool tip while it is enabled
    QPushButton* cmdQuit = nullptr;
    // The one-sentence outcome of the last run, and whether it created the
    // output file.
    QLabel* Label2 = nullptr;
    bool blnOutputCreated = false;
    // Whether the last run left an unfinished page behind, to be deleted
    // (Text to HTML's input held HTML).
    bool unfinished_output = false;
    // Whether the output field follows the input (takes the name of each
    // new input) rather than a name the user gave it.
    bool output_follows_input = true;
    QLabel* lblUserGuide = nullptr; // not on the Table Creator's tab
    LinkLabel* lblDocumentation = nullptr;
};

// The custom header and footer fields of the two page tools.
struct HeaderFooterControls {
    FileField* txbCustomHeaderFile = nullptr;
    QPushButton* cmdSpecifyCustomHeaderFile = nullptr;
    QPushButton* cmdViewHeaderFile = nullptr;
    FileField* txbCustomFooterFile = nullptr;
    QPushButton* cmdSpecifyCustomFooterFile = nullptr;
    QPushButton* cmdViewFooterFile = nullptr;
};

} // namespace velmora
