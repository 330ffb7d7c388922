// The second settings file, velm877.conf, beside velm.usr (which keeps its
// ten file names as they always were): what the window keeps besides them.
// INI format, keyed by the names of the tools, sets and choosers. A file of
// the first format, keyed by their numbers, is read as well (and written in
// the present one at the next save). A file that is damaged or not this
// program's is ignored whole.
#pragma once

#include "colours/colour_sets.h"
#include "common/tools.h"
#include "table/table_options.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace velmora {

// The colour sets the file keeps: the Table Creator's colours belong to its
// design.
inline constexpr std::array kept_colour_sets{ColourSet::data_to_table, ColourSet::html_template,
                                             ColourSet::text_to_html};

struct WindowSettings {
    // The tools' options and the header, footer and title fields, by the
    // tool's name and the setting's ("data_to_list/start_number"): a list's
    // entry index, a box's or option's check ("true" or "false"), a field's
    // text. Checked against the control when applied.
    QMap<QString, QString> controls;
    // The colours of the sets kept_colour_sets names.
    PerColourSet<ColourChoice> colours{};
    TableLayout table_layout; // Data to Table's
    std::optional<Tool> tab;  // the tool whose tab was shown last
    QByteArray geometry;      // QWidget::saveGeometry
    // The folder each file chooser was left in, by the chooser's name
    // ("input_data_to_table", "header", "last").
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
