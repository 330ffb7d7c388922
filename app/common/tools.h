// The six tools and the sets of controls that some of them share. Each
// value is the index of its member in the control arrays of its kind, the
// number that ends the control's object name ("txbOutputFile_3" is Data to
// Table's output field); these tables are the only place those numbers are
// written. The settings file names the tools and sets by name_of(), never
// by these numbers.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

enum class Tool {
    text_to_html = 0,
    code_to_html = 1,
    data_to_list = 2,
    data_to_table = 3,
    table_creator = 4,
    html_template = 5,
};

// The colours of a page or a table, chosen in the colour dialog.
enum class ColourSet {
    data_to_table = 0,
    html_template = 1,
    text_to_html = 2,
    table_creator = 3,
};

// The custom header and footer file fields of the two page tools.
enum class HeaderSet {
    text_to_html = 0,
    html_template = 1,
};

// A table's width, border, cell padding and cell spacing.
enum class LayoutSet {
    data_to_table = 0,
    table_creator = 1,
};

inline constexpr std::array all_tools{Tool::text_to_html,  Tool::code_to_html,  Tool::data_to_list,
                                      Tool::data_to_table, Tool::table_creator, Tool::html_template};
inline constexpr std::array all_colour_sets{ColourSet::data_to_table, ColourSet::html_template, ColourSet::text_to_html,
                                            ColourSet::table_creator};
inline constexpr std::array all_header_sets{HeaderSet::text_to_html, HeaderSet::html_template};
inline constexpr std::array all_layout_sets{LayoutSet::data_to_table, LayoutSet::table_creator};

// The index of a tool's or a set's member in its control arrays.
template <class Key>
constexpr int index_of(Key key)
{
    return static_cast<int>(key);
}

// The names of the tools and sets in the settings file: a file format, kept
// as they are when the enums change.
inline constexpr std::array<std::string_view, all_tools.size()> tool_names{
    "text_to_html", "code_to_html", "data_to_list", "data_to_table", "table_creator", "html_template"};
inline constexpr std::array<std::string_view, all_colour_sets.size()> colour_set_names{"data_to_table", "html_template",
                                                                                       "text_to_html", "table_creator"};

constexpr std::string_view name_of(Tool tool) { return tool_names[static_cast<std::size_t>(tool)]; }
constexpr std::string_view name_of(ColourSet set) { return colour_set_names[static_cast<std::size_t>(set)]; }

// The tool or set of a name; none for a name that is none of them.
template <class Key, std::size_t N>
constexpr std::optional<Key> key_named(const std::array<Key, N>& keys, std::string_view name)
{
    for (const Key key : keys)
        if (name_of(key) == name) return key;
    return std::nullopt;
}

// The tabs show the HTML Template first, then the other tools in order.
constexpr int tab_of(Tool tool) { return tool == Tool::html_template ? 0 : index_of(tool) + 1; }
constexpr Tool tool_at_tab(int tab) { return tab < 1 ? Tool::html_template : static_cast<Tool>(tab - 1); }

// The tools that convert an input file have the input file controls.
constexpr bool reads_input_file(Tool tool) { return index_of(tool) <= index_of(Tool::data_to_table); }

// The page tools' header sets and colour sets.
constexpr HeaderSet header_set_of(Tool page_tool)
{
    return page_tool == Tool::html_template ? HeaderSet::html_template : HeaderSet::text_to_html;
}
constexpr Tool page_tool_of(HeaderSet set)
{
    return set == HeaderSet::html_template ? Tool::html_template : Tool::text_to_html;
}
constexpr ColourSet colour_set_of(HeaderSet set)
{
    return set == HeaderSet::html_template ? ColourSet::html_template : ColourSet::text_to_html;
}

// One element for each tool or set, indexed by it.
template <class Key, class T, std::size_t N>
class ByKey {
public:
    T& operator[](Key key) { return items_[static_cast<std::size_t>(key)]; }
    const T& operator[](Key key) const { return items_[static_cast<std::size_t>(key)]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void fill(const T& value) { items_.fill(value); }

private:
    std::array<T, N> items_{};
};

template <class T>
using PerTool = ByKey<Tool, T, all_tools.size()>;
template <class T>
using PerColourSet = ByKey<ColourSet, T, all_colour_sets.size()>;
template <class T>
using PerLayoutSet = ByKey<LayoutSet, T, all_layout_sets.size()>;

} // namespace velmora
