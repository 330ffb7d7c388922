/*
 * Generates pseudo-random mail, list items, C functions and CSV rows, and writes them to a file of
 * at least a given size. write_pieces holds the one generator and the one buffer: for each piece
 * it empties the buffer, calls the writer with a number counting up from 0, and writes out what
 * the writer appended. The text depends on the sequence of draws, so one more random() call in a
 * writer also changes the pieces after it. The strings hold raw Windows-1252 bytes, so an editor
 * must not save them as UTF-8 characters.
 */
#include "input_pieces.h"

#include <fstream>

namespace velmora::bench {

namespace {

void write_headers(std::string& m, std::uintmax_t number)
{
    const std::string n = std::to_string(number);
    m += "From ???@??? Mon Jan 05 10:00:00 2026\r\n"
         "Date: Mon, 5 Jan 2026 10:00:00 +0100\r\n"
         "From: Ann Example <ann" +
         n +
         "@example.org>\r\n"
         "To: bob@example.com\r\n"
         "Subject: Re: the budget for the new site, part " +
         n +
         "\r\n"
         "X-Mailer: Example Mail 4.2\r\n"
         "Content-Type: text/plain; charset=windows-1252\r\n\r\n";
}

// Words of list items and table cells, with a Windows-1252 letter and markup.
std::string item_words(std::mt19937& random, int count)
{
    static const char* vocabulary[] = {"apples", "pears", "fresh", "from",    "the",   "market",   "every",     "week",
                                       "price",  "per",   "kilo",  "caf\xE9", "order", "delivery", "<b>new</b>"};
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string(i ? " " : "") + vocabulary[random() % std::size(vocabulary)];
    return s;
}

void write_lines(std::string& text, std::mt19937& random, std::uintmax_t)
{
    for (int i = 0; i < 8; ++i) text += "  " + item_words(random, 6 + static_cast<int>(random() % 6)) + "\r\n";
}

void write_blank_separated(std::string& text, std::mt19937& random, std::uintmax_t)
{
    for (int i = 0; i < 3; ++i) text += item_words(random, 10) + "\r\n";
    text += "\r\n";
}

void write_numerals(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    // Pieces are counted from 0, so number + 1 makes the first item "1.". The second line has no
    // numeral and is indented, to continue the same item.
    text += std::to_string(number + 1) + ". " + item_words(random, 8) + "\r\n    " + item_words(random, 6) + "\r\n";
}

void write_asterisks(std::string& text, std::mt19937& random, std::uintmax_t)
{
    text += "* " + item_words(random, 8) + "\r\n  " + item_words(random, 6) + "\r\n";
}

} // namespace

// Paragraphs of prose wrapped at 72 characters, a quoted reply, now and then
// a dash, a hyphenated word, a Windows-1252 letter or quotation mark, a link
// or an address.
void write_mail_message(std::string& m, std::mt19937& random, std::uintmax_t number)
{
    static const char* words[] = {
        "the",      "budget",   "for",    "new",   "site",  "is",      "ready", "and",    "we",    "can",   "start",
        "on",       "Monday",   "if",     "you",   "agree", "with",    "plan",  "I",      "think", "that",  "photos",
        "will",     "be",       "late",   "but",   "texts", "are",     "done",  "please", "send",  "me",    "your",
        "comments", "before",   "Friday", "so",    "a",     "meeting", "next",  "week",   "would", "help",  "us",
        "to",       "finish",   "all",    "pages", "in",    "time",    "our",   "client", "asked", "about", "prices",
        "of",       "printing", "layout", "looks", "good",  "now"};
    // Some strings are split because a hex escape takes in every hex digit that follows: \x80250
    // would be read as one oversized character, while the split gives the byte 0x80 and then the
    // text 250. The same holds before "final" and "ade".
    static const char* specials[] = {"caf\xE9",
                                     "M\xFCller",
                                     "na\xEFve",
                                     "\x80"
                                     "250",
                                     "\x93"
                                     "final\x94",
                                     "e-mail",
                                     "long-term",
                                     "--",
                                     "-",
                                     "&",
                                     "R\xE9sum\xE9",
                                     "fa\xE7"
                                     "ade"};
    const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
    const auto line = [&](const std::string& prefix) {
        std::string l = prefix;
        // The limit is drawn again at each test, from 60 to 71: a line shorter than 60 goes on,
        // one of 71 or more stops, and in between it is chance. The prefix counts towards the
        // length.
        while (l.size() < 60 + random() % 12) {
            l += words[random() % std::size(words)];
            l += ' ';
        }
        if (chance(25)) l += std::string(specials[random() % std::size(specials)]) + " ";
        l += words[random() % std::size(words)];
        if (chance(4)) l += " http://www.example.com/reports?id=" + std::to_string(number) + "&view=full";
        if (chance(2)) l += " support@example.com";
        return l + (chance(15) ? "." : "") + "\r\n";
    };

    write_headers(m, number);
    m += "Hi Bob,\r\n\r\n";
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        const int lines = 3 + static_cast<int>(random() % 5);
        for (int i = 0; i < lines; ++i) m += line("");
        m += "\r\n";
    }
    m += "On Monday Bob wrote:\r\n";
    for (int i = 0; i < 5; ++i) m += line("> ");
    // Two dashes and a blank are the usual mark of a mail signature, so the trailing blank must
    // stay.
    m += "\r\nRegards,\r\nAnn\r\n-- \r\nAnn Example, www.example.org\r\n\r\n";
}

void write_dense_message(std::string& m, std::mt19937& random, std::uintmax_t number)
{
    static const char* words[] = {"the",
                                  "meeting",
                                  "caf\xE9",
                                  "M\xFCller",
                                  "price",
                                  "\x80"
                                  "20",
                                  "\x93quoted\x94",
                                  "I",
                                  "A",
                                  "tomorrow",
                                  "project",
                                  "--",
                                  "-",
                                  "report",
                                  "na\xEFve",
                                  "budget",
                                  "&",
                                  "<b>"};
    const auto sentence = [&] {
        std::string s;
        const int n = 6 + static_cast<int>(random() % 10);
        for (int i = 0; i < n; ++i) s += std::string(i ? " " : "") + words[random() % std::size(words)];
        return s;
    };
    write_headers(m, number);
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        for (int line = 0; line < 4; ++line) m += sentence() + "\r\n";
        m += "\r\n";
    }
    m += "> " + sentence() + "\r\n> " + sentence() + "\r\n\r\n";
    // The drawn words have blanks between them, so these fixed lines add what the draws cannot
    // give: a full stop touching a link, a double hyphen between two words without blanks, and a
    // word broken by a hyphen at the line end.
    m += "See http://www.example.com/reports?id=" + std::to_string(number) + "&view=full. or www.example.org\r\n";
    m += "Write to support@example.com if in doubt--thanks.\r\n\r\n";
    m += "----------\r\n\\H2 Summary\r\nhyphen-\r\nated words\r\n\r\n";
}

void write_source(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    const std::string n = std::to_string(number);
    // Lines end in a bare \n here, unlike the \r\n of the other writers. The doubled backslash in
    // the printf line leaves a backslash and an n in the generated source.
    text += "/* Function " + n +
            ": checks the \"limits\" & returns the sum. */\n"
            "int sum_" +
            n +
            "(const int* values, int count)\n{\n"
            "\tint total = 0;\n"
            "\tfor (int i = 0; i < count && total <= LIMIT; ++i) {\n"
            "\t\tif (values[i] > 0 && values[i] < " +
            std::to_string(random() % 1000) +
            ")\n"
            "\t\t\ttotal += values[i];   \n"
            "\t}\n"
            "\tprintf(\"sum %d -> %s\\n\", total, total > 9 ? \"big\" : \"small\");\n"
            "\treturn total;\n}\n\n";
}

// Names, numbers, text with blanks, escaped commas.
void write_csv(std::string& text, std::mt19937& random, std::uintmax_t number)
{
    if (number % 50 == 0) text += "\\TH Name,Age,Height,City,Change,Note,Date,Code\r\n";
    // The comma in the note has a backslash before it; taken as text, it leaves the row with eight
    // fields, as many as the header row names. Header rows come before rows 0, 50, 100 and so on.
    text += "Smith " + std::to_string(number) + "," + std::to_string(random() % 100) + ",1.8" +
            std::to_string(random() % 10) + ",London,+" + std::to_string(random() % 20) + "," + item_words(random, 3) +
            "\\, more," + "2026-12-" + std::to_string(1 + random() % 28) + ",  X" + std::to_string(random() % 999) +
            "  \r\n";
}

const std::array<ListShape, 4> list_shapes = {{{"lines", write_lines},
                                               {"blank", write_blank_separated},
                                               {"numerals", write_numerals},
                                               {"asterisks", write_asterisks}}};

bool write_pieces(const std::filesystem::path& path, std::uintmax_t bytes, const WritePiece& write_piece)
{
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(42);
    std::string piece;
    // Only whole pieces are written, so the file can pass the size: with 1000 bytes wanted and
    // pieces of 400, it ends at 1200. A size of 0 gives an empty file. A writer must append
    // something, or written would not grow and the loop would not end.
    for (std::uintmax_t written = 0, number = 0; written < bytes; ++number) {
        piece.clear();
        write_piece(piece, random, number);
        out << piece;
        written += piece.size();
    }
    // Closing flushes what is still buffered and sets the fail bit if that goes wrong, so it must
    // come before the test. An earlier failed open or write shows up here too, since the bit stays
    // set.
    out.close();
    return !out.fail();
}

} // namespace velmora::bench
