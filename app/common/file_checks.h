// The check of an input's name that both a run and the View input file
// button make.
#pragma once

#include <QString>

class QWidget;

namespace velmora {

// Refuses an input that is an HTML page already (by its name), with a
// message; returns whether it did.
bool refuses_page_input(QWidget* parent, const QString& typed);

} // namespace velmora
