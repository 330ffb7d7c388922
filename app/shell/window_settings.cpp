#include "shell/window_settings.h"
#include "shell/settings_file.h"

#include <QSettings>

namespace velmora {

namespace {

// Written first; a file without it is not this program's settings.
constexpr const char* format_key = "format";
constexpr int format = 1;

// The whole number a value holds when it lies in low..high, else fallback.
int number_in(const QSettings& file, const QString& key, int low, int high, int fallback)
{
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

bool flag(const QSettings& file, const QString& key, bool fallback)
{
    const QString value = file.value(key).toString();
    return value == "true" ? true : value == "false" ? false : fallback;
}

// A table size: -1 (not specified) or low..high.
int size_in(const QSettings& file, const QString& key, int low, int high, int fallback)
{
    const int value = number_in(file, key, -1, high, fallback);
    return value == -1 || value >= low ? value : fallback;
}

TableLayout read_layout(const QSettings& file)
{
    const TableLayout defaults;
    TableLayout layout;
    layout.width_in_pixels = number_in(file, "table/width_in_pixels", 0, 1, defaults.width_in_pixels);
    layout.width = layout.width_in_pixels != 0 ? size_in(file, "table/width", 50, 1000, defaults.width)
                                               : size_in(file, "table/width", 5, 100, defaults.width);
    layout.border = size_in(file, "table/border", 0, 100, defaults.border);
    layout.cell_padding = size_in(file, "table/cell_padding", 0, 100, defaults.cell_padding);
    layout.cell_spacing = size_in(file, "table/cell_spacing", 0, 100, defaults.cell_spacing);
    return layout;
}

QString colour_group(std::size_t set) { return "colours_" + QString::number(set) + "/"; }

// Every value of the settings, after the format.
void write_values(QSettings& file, const WindowSettings& settings)
{
    file.setValue(format_key, format);
    for (auto [key, value] : settings.controls.asKeyValueRange()) file.setValue("controls/" + key, value);
    for (auto [key, value] : settings.folders.asKeyValueRange()) file.setValue("folders/" + key, value);
    for (std::size_t set = 0; set < settings.colours.size(); ++set) {
        const QString g = colour_group(set);
        const ColourChoice& c = settings.colours[set];
        file.setValue(g + "use", c.use ? "true" : "false");
        file.setValue(g + "text", c.text);
        file.setValue(g + "background", c.background);
    }
    const TableLayout& layout = settings.table_layout;
    file.setValue("table/width", layout.width);
    file.setValue("table/width_in_pixels", layout.width_in_pixels);
    file.setValue("table/border", layout.border);
    file.setValue("table/cell_padding", layout.cell_padding);
    file.setValue("table/cell_spacing", layout.cell_spacing);
    if (settings.tab >= 0) file.setValue("window/tab", settings.tab);
    if (!settings.geometry.isEmpty()) file.setValue("window/geometry", settings.geometry);
    if (!settings.view_answer.isEmpty()) file.setValue("view/answer", settings.view_answer);
    file.setValue("quit/ask", settings.ask_before_quit ? "true" : "false");
}

} // namespace

WindowSettings read_window_settings(const QString& path)
{
    WindowSettings settings;
    if (!is_readable_settings_file(path)) return settings;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || file.value(format_key).toString() != QString::number(format))
        return settings;

    const auto group = [&file](const QString& name) {
        QMap<QString, QString> values;
        for (const QString& key : file.allKeys())
            if (key.startsWith(name + "/")) values[key.mid(name.size() + 1)] = file.value(key).toString();
        return values;
    };
    settings.controls = group("controls");
    settings.folders = group("folders");
    for (std::size_t set = 0; set < settings.colours.size(); ++set) {
        const QString g = colour_group(set);
        const ColourChoice defaults;
        settings.colours[set] = {flag(file, g + "use", defaults.use),
                                 number_in(file, g + "text", 0, 0xFFFFFF, defaults.text),
                                 number_in(file, g + "background", 0, 0xFFFFFF, defaults.background)};
    }
    settings.table_layout = read_layout(file);
    settings.tab = number_in(file, "window/tab", 0, 5, -1);
    settings.geometry = file.value("window/geometry").toByteArray();
    settings.view_answer = file.value("view/answer").toString();
    settings.ask_before_quit = flag(file, "quit/ask", true);
    return settings;
}

bool write_window_settings(const QString& path, const WindowSettings& settings)
{
    return write_settings_file(path, [&settings](const QString& written) {
        QSettings file(written, QSettings::IniFormat);
        write_values(file, settings);
        file.sync();
        return file.status() == QSettings::NoError;
    });
}

} // namespace velmora
