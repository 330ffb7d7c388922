// "Clear all text boxes" made undoable: the boxes' texts before the last
// Clear come back with Ctrl+Z anywhere on the tab, until one of the boxes is
// changed again.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace velmora {

class ClearedBoxes : public QObject {
public:
    // The boxes of one tab, in the order they are to be filled again; page is
    // the tab, on which Ctrl+Z brings them back.
    ClearedBoxes(QWidget* page, std::vector<QLineEdit*> boxes);

    // Empties the boxes (each runs its change reaction) and keeps what they
    // held; returns false, keeping what an earlier Clear kept, when they were
    // all empty.
    bool clear();
    // Fills the boxes again with what the last Clear took; false when there
    // is nothing to bring back.
    bool undo();

    // Runs after undo() filled the boxes.
    std::function<void()> restored;

protected:
    // Ctrl+Z in one of the boxes brings them all back, rather than undoing
    // that box's own last edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QLineEdit*> boxes_;
    std::optional<QStringList> kept_;
    bool changing_ = false; // set while clear() and undo() change the boxes
};

} // namespace velmora
