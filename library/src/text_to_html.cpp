#include "velm62/conversions.h"

#include "character_tables.h"
#include "encoding/windows1252.h"
#include "file_io.h"
#include "linking.h"
#include "mail_header.h"
#include "text_helpers.h"
#include "text_line_rules.h"
#include "velm62.h"

#include <algorithm>

namespace velm62 {

namespace {

constexpr std::size_t text_line_limit = 4095;
constexpr std::size_t rule_length = 10;

// Text with each numeric character reference "&#N;" of a character that
// Windows-1252 lacks turned into the markers of a decoded character, which a
// UTF-8 page writes as the character.
std::string with_reference_markers(std::string_view text)
{
    std::string marked;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 2;
        char32_t c = 0;
        if (text.compare(i, 2, "&#") == 0) {
            while (end < text.size() && end - i < 9 && text[end] >= '0' && text[end] <= '9')
                c = c * 10 + static_cast<char32_t>(text[end++] - '0');
        }
        if (end > i + 2 && end < text.size() && text[end] == ';' && c >= 0x100 && velmora::windows1252_byte(c) < 0) {
            marked += reference_start;
            marked.append(text.substr(i + 2, end - i - 2));
            marked += reference_end;
            i = end + 1;
        } else {
            marked += text[i++];
        }
    }
    return marked;
}

void write_standard_head(OutputFile& out, const TextToHtmlRequest& request, bool template_mode)
{
    out.write("\n<html>\n<head>\n");
    out.write_charset_declaration();
    out.write("<title>");
    // A converted text's page is titled with a file's name; a template's
    // title is Windows-1252 text, whose references to characters
    // Windows-1252 lacks a UTF-8 page writes as the characters.
    if (!template_mode)
        out.write_name(request.title);
    else if (out.is_utf8())
        out.write_copied(with_reference_markers(request.title), true);
    else
        out.write(request.title);
    out.write("</title>\n<meta name=\"DESCRIPTION\" content=\"\">\n<meta name=\"KEYWORDS\" content=\"\">"
              "\n</head>\n\n<body bgcolor=\"");
    out.write(request.background_colour.empty() ? "#E0FFFF" : request.background_colour);
    out.write("\" text=\"");
    out.write(request.text_colour.empty() ? "#000000" : request.text_colour);
    out.write("\" link=\"#0000FF\" alink=\"#FF00FF\" vlink=\"#800080\" background=\"\">\n<blockquote>\n\n");
}

// closes_blockquote: the page opened one, in the standard head.
void write_standard_end(OutputFile& out, bool closes_blockquote)
{
    out.write(closes_blockquote ? "\n</blockquote>\n</body>\n</html>\n\n" : "\n</body>\n</html>\n\n");
}

// Converts the lines of a text file into the body of the page.
class TextBodyWriter {
public:
    TextBodyWriter(OutputFile& out, bool mended)
        : out_(out), table_(out.is_utf8() ? TextTableForm::utf8
                            : mended      ? TextTableForm::mended
                                          : TextTableForm::classic),
          linking_(mended ? Linking::in_order : Linking::classic)
    {
    }

    // Converts a line; has tells which rules may apply to it.
    void convert(std::string& line, const LineCharacters& has);

private:
    void rewrite_with_markers(std::string_view line, const LineCharacters& has);
    void write_shown_header(std::string_view line);
    // Writes a rewritten line; may_squeeze tells whether it can hold two
    // spaces together.
    void write_line(std::string& line, bool may_squeeze);

    // Whether the table may keep a line's first "http://" address as it
    // stands, for classic linking.
    bool may_hold_address(const LineCharacters& has) const { return has.colon() && linking_ == Linking::classic; }

    OutputFile& out_;
    const TextTableForm table_;
    const Linking linking_;
    bool paragraph_pending_ = false;
    bool preformatted_ = false;
    std::u16string wide_;
    std::u16string wide_scratch_;
    std::string byte_scratch_;
    std::string html_;
};

void TextBodyWriter::convert(std::string& line, const LineCharacters& has)
{
    if (is_blank(line)) {
        if (!paragraph_pending_) out_.write("\n<p>");
        paragraph_pending_ = true;
        return;
    }
    if (line.starts_with("From ???@???")) return;

    switch (has.colon() ? mail_header_kind(line) : MailHeaderKind::neither) {
    case MailHeaderKind::drop: return;
    case MailHeaderKind::show:
        if (!preformatted_) {
            write_shown_header(line);
            return;
        }
        break;
    case MailHeaderKind::neither: break;
    }

    // A quoted e-mail line starts on a line of its own.
    if (line[0] == '>' && !paragraph_pending_) out_.write("<br>");
    if (line.ends_with(" =")) line.pop_back();

    html_.clear();
    if (preformatted_ || (has.hyphen() && holds_dash_to_replace(line)) || (has.less_than() && holds_kept_tag(line))) {
        rewrite_with_markers(line, has);
    } else {
        // Without a kept tag or a dash to replace no marker can arise: the
        // line stays bytes.
        if (has.capital()) join_single_capitals(line, byte_scratch_);
        if (!paragraph_pending_ && starts_indented_paragraph(line)) out_.write("\n<p>");
        apply_text_table(line, html_, may_hold_address(has), table_);
    }
    make_heading(html_);
    if (has.colon() || has.full_stop()) link_web_addresses(html_, linking_);
    if (has.at_sign()) link_email_address(html_);
    if (html_.empty()) return;
    // Besides the line's own, two spaces can stand together around a dash.
    write_line(html_, has.two_spaces() || has.hyphen());
    paragraph_pending_ = false;
}

// Kept tags, preformatted text, dashes and spaces, on the line widened so
// that it can hold the markers; then the character table.
void TextBodyWriter::rewrite_with_markers(std::string_view line, const LineCharacters& has)
{
    widen(line, wide_);
    if (mark_kept_tags(wide_)) preformatted_ = true;
    const bool was_preformatted = preformatted_;
    if (preformatted_ && mark_end_pre(wide_)) preformatted_ = false;
    if (!was_preformatted) replace_dashes_and_spaces(wide_, wide_scratch_);
    if (!preformatted_ && !paragraph_pending_ && starts_indented_paragraph(wide_)) out_.write("\n<p>");
    apply_text_table(wide_, html_, may_hold_address(has), table_);
}

void TextBodyWriter::write_shown_header(std::string_view line)
{
    html_.clear();
    apply_text_table(line, html_, linking_ == Linking::classic, table_);
    out_.write("\n");
    if (!paragraph_pending_) out_.write("<br>");
    out_.write_bytes(html_);
    paragraph_pending_ = false;
}

void TextBodyWriter::write_line(std::string& line, bool may_squeeze)
{
    if (preformatted_ || line.size() < 2) {
        out_.write_line(line);
        return;
    }
    if (may_squeeze) squeeze_spaces(line);

    // A word hyphenated at the end of the line goes on with the next line,
    // but not inside a web address that was too long to be linked.
    const std::size_t size = line.size();
    if (size >= 2 && line[size - 1] == '-' && line[size - 2] != '-' && !in_first_web_address(line, size - 1)) {
        line.pop_back();
        out_.write_bytes(line);
        return;
    }

    const std::size_t run = std::min(line.find_first_not_of('-'), line.size());
    if (run >= rule_length) {
        if (run == line.size()) {
            if (!paragraph_pending_) out_.write("<p>");
            out_.write("<hr>\n");
            return;
        }
        if ((run + 2 < line.size() && line[run + 2] == '%') || (run + 3 < line.size() && line[run + 3] == '%')) {
            if (!paragraph_pending_) out_.write("<p>");
            out_.write("<hr width=" + std::to_string(leading_whole_number(std::string_view(line).substr(run))) +
                       "%>\n");
            return;
        }
    }
    if (line.starts_with("----") || line.starts_with("====")) {
        out_.write("<br>\n");
        out_.write_bytes(line);
        out_.write("<br>\n");
        return;
    }
    out_.write_line(line);
}

// Converts the input lines; returns the result code once reading stops.
int convert_text(InputFile& in, OutputFile& out, int code, bool mended)
{
    TextBodyWriter writer(out, mended);
    std::string line;
    for (std::string_view read; in.read_line(read, text_line_limit);) {
        // Read from the input's buffer: the copy just written would be
        // read back before its stores are done.
        const std::string_view trimmed = trim_control_tail(read);
        const LineCharacters has = characters_in(trimmed);
        line.assign(trimmed);
        if (has.less_than())
            if (const int html = html_marker_code(line)) return html;
        // A header or footer that cannot be opened stops the conversion.
        if (code != 0) return code;
        writer.convert(line, has);
    }
    return code;
}

} // namespace

int text_to_html(const TextToHtmlRequest& request)
{
    const bool template_mode = request.input.empty();
    InputFile in;
    if (!template_mode && !in.open(request.input, request.encoding)) return VELM62_INPUT_NOT_OPENED;
    OutputFile out;
    if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);

    // Never open the output over one of the files this call reads.
    for (const std::string* source : {&request.input, &request.header, &request.footer})
        if (same_existing_file(*source, request.output)) return VELM62_OUTPUT_NOT_OPENED;

    // The header and footer are opened before anything is written, since
    // they may decide the page's encoding.
    const InputEncoding sources = source_encoding(request.page_encoding);
    InputFile header;
    InputFile footer;
    int code = 0;
    if (!request.header.empty() && !header.open(request.header, sources)) code = VELM62_HEADER_NOT_OPENED;
    if (!request.footer.empty() && !footer.open(request.footer, sources))
        code = code == VELM62_HEADER_NOT_OPENED ? VELM62_HEADER_AND_FOOTER_NOT_OPENED : VELM62_FOOTER_NOT_OPENED;
    if (header.failed()) return read_failure(VELM62_HEADER_NOT_READ, header, out);
    if (footer.failed()) return read_failure(VELM62_FOOTER_NOT_READ, footer, out);

    if (!out.open(request.output)) return VELM62_OUTPUT_NOT_OPENED;
    out.write_references(in.needs_references());
    in.flush_when_waiting(out);
    out.write_utf8(writes_utf8(request.page_encoding, in.is_decoded() || header.is_decoded() || footer.is_decoded()));

    const bool custom_head = header.is_open();
    if (custom_head) {
        copy_lines(out, header);
        if (header.failed()) return read_failure(VELM62_HEADER_NOT_READ, header, out);
        out.write("\n");
    } else {
        write_standard_head(out, request, template_mode);
    }

    if (template_mode)
        out.write("\nPage content goes here.\n\n");
    else
        code = convert_text(in, out, code, request.mended);
    if (in.failed()) return read_failure(VELM62_INPUT_NOT_READ, in, out);

    if (code == 0 && footer.is_open()) {
        out.write("\n");
        copy_lines(out, footer);
        if (footer.failed()) return read_failure(VELM62_FOOTER_NOT_READ, footer, out);
    } else if (code == 0 || code == VELM62_FOOTER_NOT_OPENED || code == VELM62_HEADER_AND_FOOTER_NOT_OPENED) {
        // Without its footer the page still gets the standard end. The
        // specified end closes the standard head's <blockquote> also after a
        // custom header.
        write_standard_end(out, !(request.mended && custom_head));
    }
    return out.close() ? code : VELM62_OUTPUT_NOT_OPENED;
}

} // namespace velm62
