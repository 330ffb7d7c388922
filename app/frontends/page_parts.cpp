/*
 * Appends a labelled field to a grid as a new row, with its buttons in the columns after it.
 */
#include "frontends/page_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

void add_row(QGridLayout* grid, const QString& label, QLineEdit* field, std::initializer_list<QPushButton*> buttons)
{
    const int row = grid->rowCount();
    auto* caption = new QLabel(label);
    // The buddy lets a mnemonic in the label focus the field.
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    int column = 2;
    for (QPushButton* b : buttons) grid->addWidget(b, row, column++);
}

} // namespace velmora
