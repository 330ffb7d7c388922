/*
 * Converts WindowSettings to an INI file and back through QSettings. Reading first checks that the
 * file may be read and carries a known format number, then takes the values one by one, replacing
 * numbers and flags that do not fit by their defaults. A format 1 file goes through the fixed
 * tables below, which turn its numbers and old control names into present names, so callers see
 * one form only. Writing uses format 2 and runs as the callback of write_settings_file, so the
 * earlier file stays in place until the new one is complete.
 */
#include "shell/window_settings.h"
#include "shell/settings_file.h"

#include <QSettings>

#include <utility>

namespace velmora {

namespace {

// Written first; a file without it is not this program's settings. Format
// 1 named the tools, the sets and the tab by their numbers; format 2 by
// their names.
constexpr const char* format_key = "format";
constexpr int numbered_format = 1;
constexpr int format = 2;

// The length is passed on because a string_view need not end in a null character.
QString text_of(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// Format 1's keys of the controls and their names now.
constexpr std::pair<const char*, const char*> numbered_control_keys[] = {
    {"cboMarginSpaces", "code_to_html/margin_spaces"},
    {"cboTabSpaces", "code_to_html/tab_spaces"},
    {"optOrderedList", "data_to_list/ordered"},
    {"optUnorderedList", "data_to_list/unordered"},
    {"cboOrderedList", "data_to_list/ordered_style"},
    {"cboUnorderedList", "data_to_list/unordered_style"},
    {"optReadListData", "data_to_list/items_from_file"},
    {"optBlankListWithItemNumbers", "data_to_list/blank_numbered"},
    {"optBlankList", "data_to_list/blank"},
    {"cboItemSeparator", "data_to_list/item_separator"},
    {"txbNumberOfItems", "data_to_list/number_of_items"},
    {"txbStartNumber", "data_to_list/start_number"},
    {"chkAddHTMLWrapper2", "data_to_list/html_wrapper"},
    {"chkCenterList", "data_to_list/center_list"},
    {"cboSeparatorChar", "data_to_table/separator"},
    {"cboPaddingSpaces", "data_to_table/padding_spaces"},
    {"chkAddHTMLWrapper3", "data_to_table/html_wrapper"},
    {"chkCenterText3", "data_to_table/center_text"},
    {"chkCenterTable3", "data_to_table/center_table"},
    {"chkCsv", "data_to_table/csv"},
    {"chkFirstRowHeader", "data_to_table/first_row_header"},
    {"txbTitle", "html_template/title"},
    {"txbCustomHeaderFile_0", "text_to_html/header_file"},
    {"txbCustomFooterFile_0", "text_to_html/footer_file"},
    {"txbCustomHeaderFile_1", "html_template/header_file"},
    {"txbCustomFooterFile_1", "html_template/footer_file"},
};

// Format 1's numbers of the tools (in the choosers' names "input_3"), of
// the tabs and of the colour sets ("colours_0").
constexpr std::array numbered_tools{Tool::text_to_html,  Tool::code_to_html,  Tool::data_to_list,
                                    Tool::data_to_table, Tool::table_creator, Tool::html_template};
// The position in the array is the number in the file, so reordering entries would misread old
// files. The order differs from numbered_tools: 0 is html_template here but text_to_html there.
constexpr std::array numbered_tabs{Tool::html_template, Tool::text_to_html,  Tool::code_to_html,
                                   Tool::data_to_list,  Tool::data_to_table, Tool::table_creator};
// Here too the position is the stored number: the group "colours_1" holds the colours of
// html_template.
constexpr std::array numbered_colour_sets{ColourSet::data_to_table, ColourSet::html_template, ColourSet::text_to_html};

// The controls of a format 1 file by their names now; keys that name no
// control are dropped.
QMap<QString, QString> named_controls(const QMap<QString, QString>& numbered)
{
    QMap<QString, QString> controls;
    // Values pass unchanged: "txbStartNumber" with "5" becomes "data_to_list/start_number" with
    // "5". A key missing from the file gets no entry, rather than an empty one.
    for (const auto& [old_key, key] : numbered_control_keys)
        if (const auto value = numbered.constFind(old_key); value != numbered.constEnd()) controls[key] = *value;
    return controls;
}

// The folders of a format 1 file by the choosers' names now:
// "input_3" is "input_data_to_table".
QMap<QString, QString> named_folders(const QMap<QString, QString>& numbered)
{
    QMap<QString, QString> folders;
    for (auto [chooser, folder] : numbered.asKeyValueRange()) {
        // The last underscore parts the kind of chooser from its number: in "input_3" it is at 5
        // and the rest is "3". A name without one, such as "header", gives -1 and is never parsed.
        const qsizetype cut = chooser.lastIndexOf('_');
        bool numbered_chooser = false;
        const int n = cut < 0 ? -1 : chooser.mid(cut + 1).toInt(&numbered_chooser);
        // There are three outcomes. A name that does not end in a number keeps its name, "input_3"
        // takes the name of numbered_tools[3], and a number beyond the table, as in "input_9", is
        // dropped with its folder. The underscore is part of what left(cut + 1) keeps.
        if (!numbered_chooser)
            folders[chooser] = folder;
        else if (n >= 0 && n < static_cast<int>(numbered_tools.size()))
            folders[chooser.left(cut + 1) + text_of(name_of(numbered_tools[static_cast<std::size_t>(n)]))] = folder;
    }
    return folders;
}

// The whole number a value holds when it lies in low..high, else fallback.
int number_in(const QSettings& file, const QString& key, int low, int high, int fallback)
{
    bool ok = false;
    // A missing key reads as an empty text, which toInt refuses just as it refuses "12px" or a
    // number too large for an int; all of these end in the fallback.
    const int value = file.value(key).toString().toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

bool flag(const QSettings& file, const QString& key, bool fallback)
{
    const QString value = file.value(key).toString();
    // Only these two exact words count; "True" or "1" gives the fallback.
    return value == "true" ? true : value == "false" ? false : fallback;
}

// A table size: not specified or low..high.
int size_in(const QSettings& file, const QString& key, int low, int high, int fallback)
{
    // The first check runs from not_specified up to high, so it can let through numbers below low;
    // the second turns those away. A width of 20 where 50 to 1000 is allowed therefore ends as the
    // fallback.
    const int value = number_in(file, key, not_specified, high, fallback);
    return value == not_specified || value >= low ? value : fallback;
}

TableLayout read_layout(const QSettings& file)
{
    const TableLayout defaults;
    TableLayout layout;
    // The unit is read before the width because it selects the width's range: 300 is kept in
    // pixels, but as a percentage it exceeds 100 and gives way to the default.
    layout.width_in_pixels = number_in(file, "table/width_in_pixels", 0, 1, defaults.width_in_pixels);
    layout.width = layout.width_in_pixels != 0 ? size_in(file, "table/width", 50, 1000, defaults.width)
                                               : size_in(file, "table/width", 5, 100, defaults.width);
    layout.border = size_in(file, "table/border", 0, 100, defaults.border);
    layout.cell_padding = size_in(file, "table/cell_padding", 0, 100, defaults.cell_padding);
    layout.cell_spacing = size_in(file, "table/cell_spacing", 0, 100, defaults.cell_spacing);
    return layout;
}

// The group ends in its slash, so callers append the bare key. Reading and writing both build it
// here, which keeps their keys the same.
QString colour_group(ColourSet set) { return "colours/" + text_of(name_of(set)) + "/"; }

ColourChoice read_colours(const QSettings& file, const QString& group)
{
    const ColourChoice defaults;
    // Each part falls back separately, so a bad text colour does not cost the background. The
    // numbers are stored in decimal, up to 16777215.
    return {flag(file, group + "use", defaults.use), number_in(file, group + "text", 0, 0xFFFFFF, defaults.text),
            number_in(file, group + "background", 0, 0xFFFFFF, defaults.background)};
}

// Every value of the settings, after the format.
void write_values(QSettings& file, const WindowSettings& settings)
{
    file.setValue(format_key, format);
    // The target is a newly made, empty file, so a control or folder no longer in the maps leaves
    // no old key behind.
    for (auto [key, value] : settings.controls.asKeyValueRange()) file.setValue("controls/" + key, value);
    for (auto [key, value] : settings.folders.asKeyValueRange()) file.setValue("folders/" + key, value);
    for (const ColourSet set : kept_colour_sets) {
        const QString g = colour_group(set);
        const ColourChoice& c = settings.colours[set];
        // Flags are written as words because flag() accepts nothing else when they are read back.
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
    // These three are left out when there is nothing to keep; a missing geometry or view answer
    // reads back as empty.
    if (settings.tab) file.setValue("window/tab", text_of(name_of(*settings.tab)));
    if (!settings.geometry.isEmpty()) file.setValue("window/geometry", settings.geometry);
    if (!settings.view_answer.isEmpty()) file.setValue("view/answer", settings.view_answer);
    file.setValue("quit/ask", settings.ask_before_quit ? "true" : "false");
}

} // namespace

WindowSettings read_window_settings(const QString& path)
{
    WindowSettings settings;
    // This has to come before QSettings is constructed, since QSettings reads the file itself and
    // has no size limit of its own here.
    if (!is_readable_settings_file(path)) return settings;
    const QSettings file(path, QSettings::IniFormat);
    const QString file_format = file.value(format_key).toString();
    // The formats are compared as text, so a missing or malformed number matches neither and the
    // untouched defaults are returned.
    const bool numbered = file_format == QString::number(numbered_format);
    if (file.status() != QSettings::NoError || (!numbered && file_format != QString::number(format))) return settings;

    // Collects one group with its prefix cut off: "controls/data_to_list/start_number" becomes
    // "data_to_list/start_number". The slash in the test keeps out groups whose names merely begin
    // alike.
    const auto group = [&file](const QString& name) {
        QMap<QString, QString> values;
        for (const QString& key : file.allKeys())
            if (key.startsWith(name + "/")) values[key.mid(name.size() + 1)] = file.value(key).toString();
        return values;
    };
    // The table keys are the same in both formats, as are the geometry, view answer and quit keys
    // after the branch.
    settings.table_layout = read_layout(file);
    if (numbered) {
        settings.controls = named_controls(group("controls"));
        settings.folders = named_folders(group("folders"));
        for (std::size_t k = 0; k < numbered_colour_sets.size(); ++k)
            settings.colours[numbered_colour_sets[k]] = read_colours(file, "colours_" + QString::number(k) + "/");
        // The six tabs allow 0 to 5. The fallback -1 lies outside them and marks a missing or bad
        // number, which leaves the tab unset.
        const int tab = number_in(file, "window/tab", 0, static_cast<int>(numbered_tabs.size()) - 1, -1);
        if (tab >= 0) settings.tab = numbered_tabs[static_cast<std::size_t>(tab)];
    } else {
        settings.controls = group("controls");
        settings.folders = group("folders");
        for (const ColourSet set : kept_colour_sets) settings.colours[set] = read_colours(file, colour_group(set));
        settings.tab = key_named(all_tools, file.value("window/tab").toString().toStdString());
    }
    settings.geometry = file.value("window/geometry").toByteArray();
    settings.view_answer = file.value("view/answer").toString();
    // A file without this key leaves the question switched on.
    settings.ask_before_quit = flag(file, "quit/ask", true);
    return settings;
}

bool write_window_settings(const QString& path, const WindowSettings& settings)
{
    return write_settings_file(path, [&settings](const QString& written) {
        QSettings file(written, QSettings::IniFormat);
        write_values(file, settings);
        // QSettings would otherwise put off writing until its destructor, after the result has
        // been decided; sync makes a failed write show in status() while it can still be returned.
        file.sync();
        return file.status() == QSettings::NoError;
    });
}

} // namespace velmora
