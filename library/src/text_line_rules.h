// The rules that rewrite one line of a text file on its way to HTML.
#pragma once

#include "character_tables.h"

#include <string>
#include <string_view>

namespace velm62 {

// VELM62_INPUT_IS_HTML when the line holds "<HTML>", VELM62_INPUT_IS_X_HTML
// when it holds "<X-HTML>" (in any case), else 0.
int html_marker_code(std::string_view line);

bool is_blank(std::string_view line);

// Which of the characters that start the line rules occur in a line, found
// in one pass so that a rule whose character is absent skips its own search.
// A flag that is set only says that the rule may apply.
class LineCharacters {
public:
    static constexpr unsigned char less_than_bit = 1, hyphen_bit = 2, colon_bit = 4, at_sign_bit = 8,
                                   full_stop_bit = 16, capital_bit = 32, two_spaces_bit = 64;
    explicit LineCharacters(unsigned found) : found_(found) {}

    bool less_than() const { return (found_ & less_than_bit) != 0; } // tags, "<HTML>"
    bool hyphen() const { return (found_ & hyphen_bit) != 0; }
    bool colon() const { return (found_ & colon_bit) != 0; } // mail headers, "://"
    bool at_sign() const { return (found_ & at_sign_bit) != 0; }
    // "www."; the ellipsis byte becomes "..."
    bool full_stop() const { return (found_ & full_stop_bit) != 0; }
    bool capital() const { return (found_ & capital_bit) != 0; } // " I ", " A "
    bool two_spaces() const { return (found_ & two_spaces_bit) != 0; }

private:
    unsigned found_;
};
LineCharacters characters_in(std::string_view line);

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

// Whether the line holds a dash that the first two of those replace.
bool holds_dash_to_replace(std::string_view line);

// Only the last of those, for a line that holds no dash to replace.
void join_single_capitals(std::string& line, std::string& scratch);

// Whether the line begins with three non-breaking spaces and goes on.
bool starts_indented_paragraph(std::u16string_view line);
bool starts_indented_paragraph(std::string_view line);

// Appends the line with the text character table of the given form applied.
// The characters of the line's first "http://" address stay as they are, so
// that the address can still be linked; may_hold_address is false for a line
// without a colon, and for a line whose addresses are linked escaped.
void apply_text_table(std::u16string_view line, std::string& out, bool may_hold_address,
                      TextTableForm form = TextTableForm::classic);
void apply_text_table(std::string_view line, std::string& out, bool may_hold_address,
                      TextTableForm form = TextTableForm::classic);

// "\H2 Title" becomes "<h2 align=center>Title</h2>" (levels 1 to 6).
void make_heading(std::string& line);

// Reduces every run of spaces to a single space.
void squeeze_spaces(std::string& line);

} // namespace velm62
