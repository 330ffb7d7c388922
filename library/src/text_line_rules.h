// The rules that rewrite one line of a text file on its way to HTML.
#pragma once

#include <string>
#include <string_view>

namespace velm62 {

// -6 when the line holds "<HTML>", -7 when it holds "<X-HTML>" (in any case),
// else 0.
int html_marker_code(std::string_view line);

bool is_blank(std::string_view line);

// Whether some "<" starts a tag that is kept (<br>, <p>, <hr>, <pre>, in
// upper or lower case).
bool holds_kept_tag(std::string_view line);

// The working line: the line's bytes as 16-bit units, room for the markers.
void widen(std::string_view bytes, std::u16string& wide);

// Puts markers in place of the kept tags <br>, <p>, <hr> and <pre> (upper or
// lower case); returns whether a <pre> was found.
bool mark_kept_tags(std::u16string& line);

// Puts the end-pre marker in place of every "</PRE>", or, when there is none,
// of every "</pre>"; returns whether one was found.
bool mark_end_pre(std::u16string& line);

// "a--b" becomes "a — b", " - " becomes " — " and " I " or " A " joins the
// letter to the next word with a non-breaking space.
void replace_dashes_and_spaces(std::u16string& line, std::u16string& scratch);

// Only the last of those, for a line that holds no hyphen.
void join_single_capitals(std::string& line, std::string& scratch);

// Whether the line begins with three non-breaking spaces and goes on.
bool starts_indented_paragraph(std::u16string_view line);
bool starts_indented_paragraph(std::string_view line);

// Appends the line with the text character table applied. The characters of
// the line's first "http://" address stay as they are, so that the address
// can still be linked.
void apply_text_table(std::u16string_view line, std::string& out);
void apply_text_table(std::string_view line, std::string& out);

// "\H2 Title" becomes "<h2 align=center>Title</h2>" (levels 1 to 6).
void make_heading(std::string& line);

// Reduces every run of spaces to a single space.
void squeeze_spaces(std::string& line);

} // namespace velm62
