/*
 * Keeps one snapshot of the texts in a group of line edits, so that emptying them can be taken
 * back. clear() takes the snapshot, undo() uses it up, and a change to a box in between drops it.
 * Both set changing_ while they write to the boxes, or their own edits would drop it too.
 */
#include "frontends/cleared_boxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace velmora {

ClearedBoxes::ClearedBoxes(QWidget* page, std::vector<QLineEdit*> boxes) : QObject(page), boxes_(std::move(boxes))
{
    // A box with the focus takes Ctrl+Z itself; the tab's shortcut serves
    // the other controls.
    auto* shortcut = new QShortcut(QKeySequence::Undo, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { undo(); });
    for (QLineEdit* box : boxes_) {
        box->installEventFilter(this);
        // What the user changes after a Clear is not overwritten by Ctrl+Z.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!changing_) kept_.reset();
        });
    }
}

bool ClearedBoxes::clear()
{
    QStringList texts;
    for (const QLineEdit* box : boxes_) texts << box->text();
    if (std::all_of(texts.cbegin(), texts.cend(), [](const QString& text) { return text.isEmpty(); })) return false;
    const QScopedValueRollback changing(changing_, true);
    kept_ = texts;
    for (QLineEdit* box : boxes_) box->clear();
    return true;
}

bool ClearedBoxes::undo()
{
    if (!kept_) return false;
    const QStringList texts = *kept_;
    {
        const QScopedValueRollback changing(changing_, true);
        // Emptied before the boxes are filled, so that an undo() started by a reaction to
        // setText() finds nothing; the texts live on in the copy.
        kept_.reset();
        for (std::size_t k = 0; k < boxes_.size(); ++k) boxes_[k]->setText(texts[static_cast<qsizetype>(k)]);
    }
    if (restored) restored();
    return true;
}

bool ClearedBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the box. Without a snapshot the box gets it and undoes its
    // own edit.
    if (event->type() == QEvent::KeyPress && kept_ && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return undo();
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
