// Hands the keyboard back to the window under a dialog, message box, chooser
// or the viewer as it closes. A window manager does this; without one (a
// bare X server) the keyboard focus would stay with the closed window, and
// every key would go nowhere until the next click.
#pragma once

#include <QObject>

namespace velmora {

class KeyboardReturn : public QObject {
public:
    // Watches every window of the program.
    void watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
