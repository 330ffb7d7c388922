// The second settings file, velm877.conf, beside velm.usr (which keeps its
// ten file names as they always were): what the window keeps besides them.
// INI format. A file that is damaged or not this program's is ignored whole.
#pragma once

#include "colours/colour_sets.h"
#include "table/table_options.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <array>

namespace velmora {

struct WindowSettings {
    // The tools' options and the header, footer and title fields, by the
    // object names of their controls: a list's entry index, a box's or
    // option's check ("true" or "false"), a field's text. Checked against
    // the control when applied.
    QMap<QString, QString> controls;
    // Colour sets 0 to 2 (the Table Creator's colours belong to its design).
    std::array<ColourChoice, 3> colours{};
    TableLayout table_layout;  // Data to Table's
    int tab = -1;              // the tab shown last; -1 for none
    QByteArray geometry;       // QWidget::saveGeometry
    // The folder each file chooser was left in, by the chooser's name.
    QMap<QString, QString> folders;
    // The view prompt's kept answer (view_answer.h); empty when it is to
    // ask.
    QString view_answer;
    // Whether "Really quit?" is asked.
    bool ask_before_quit = true;
};

// The settings of the file; the defaults when it is missing or damaged
// (also when it is not readable as a settings file: is_readable_settings_file).
// Values out of their range take their defaults one by one.
WindowSettings read_window_settings(const QString& path);

// Writes the file whole, with write_settings_file. Returns whether it was
// written.
bool write_window_settings(const QString& path, const WindowSettings& settings);

} // namespace velmora
