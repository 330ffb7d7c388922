// The HTML5 style of a designed table: UTF-8, a doctype, and CSS instead of
// presentational attributes and font elements, so that it looks like the
// classic table. A page carries the CSS in one style element of its head, as
// rules on table and td and one class per distinct set of a row's or cell's
// declarations; a fragment carries it in style attributes, so that it looks
// the same wherever it is pasted.
#pragma once

#include "table/table_html_rules.h"

#include <string_view>

namespace velmora {

// language: the page's lang, a language tag such as "en" (a fragment has none).
TableHtmlParts table_html5(const TableDesign& design, const TableOptions& options, std::string_view language);

// The CSS font-size of a font element's size ("1" to "7", "+N", "-N"), as
// browsers read it: relative sizes count from 3, the result is held between 1
// and 7 and named by its keyword; empty for a size they ignore.
std::string css_font_size(std::string_view legacy_size);

// The CSS font-family of a font element's face: a list of names separated by
// commas, each in quotes but the generic families. Safe inside a style
// element and a style attribute alike.
std::string css_font_family(std::string_view face);

} // namespace velmora
