/*
 * velm62: the Velmora conversion library.
 *
 * Each function converts one file into HTML: it opens the files it is given,
 * writes one complete output file and returns one integer, negative for a
 * failure. Strings are NUL-terminated; file contents are 8-bit Windows-1252
 * text and every written line ends in CR LF. Calls must not overlap.
 *
 * The functions ending in "_ex" take the same parameters and a last one,
 * flags: one choice of how the input file is read, and one of how the page
 * is written. The input is read as:
 *   0                      Windows-1252, exactly as the plain functions;
 *   VELM62_INPUT_AUTOMATIC UTF-16 when the file starts with a UTF-16
 *                          byte-order mark; UTF-8 when it is valid UTF-8 and
 *                          holds a non-ASCII character (a UTF-8 byte-order
 *                          mark is dropped); else Windows-1252;
 *   VELM62_INPUT_UTF8      UTF-8 (a byte-order mark dropped); a byte that is
 *                          not valid UTF-8 is read as Windows-1252. It wins
 *                          over VELM62_INPUT_AUTOMATIC.
 * The choice is made once per file, before anything is written. A decoded
 * character is then converted as its Windows-1252 byte would be; one that
 * Windows-1252 cannot hold is written as a numeric character reference
 * ("&#345;"). Lines are counted and cut in characters.
 *
 * The page is written as:
 *   0                      Windows-1252, exactly as the plain functions;
 *                          header and footer files are copied as they stand;
 *   VELM62_PAGE_UTF8_FROM_UNICODE
 *                          UTF-8 when any file it is made from (the input, a
 *                          header, a footer) is read as UTF-8 or UTF-16 (header
 *                          and footer files by the automatic rule), else
 *                          Windows-1252 as with 0;
 *   VELM62_PAGE_UTF8       UTF-8 whatever its files. It wins over
 *                          VELM62_PAGE_UTF8_FROM_UNICODE.
 * In a UTF-8 page every character is written as itself: what would be a
 * Windows-1252 byte is that character's UTF-8 form, and a character that
 * Windows-1252 lacks is no numeric reference; the entities a conversion
 * writes on purpose ("&eacute;", "&amp;") stay. A control character other
 * than tab, line feed, form feed and carriage return (C0, DEL and C1), which
 * a page may not hold, is written as U+FFFD. Header and footer files are
 * decoded by the automatic rule and written in UTF-8, and file names are
 * written as they stand (as Windows-1252 text when they are not valid
 * UTF-8). A UTF-8 page with a head of its own declares
 *   <meta http-equiv="Content-Type" content="text/html; charset=utf-8">
 * first in it; a list or table without its page wrapper has no head, and
 * takes the encoding of the page it is pasted into.
 *
 * File names are 8-bit strings as the system passes them: on Windows in the
 * process's ANSI code page (a program whose code page is UTF-8, by its
 * manifest, passes UTF-8), elsewhere the bytes of the name.
 *
 * VELM62_OUTPUT_NOT_OPENED also reports an output file that was opened but
 * could not be written completely (a failed write or close, a full disk);
 * the file is then incomplete.
 *
 * A read error of a file (the input, a header, a footer) is no end of the
 * file: the "_ex" functions return VELM62_INPUT_NOT_READ,
 * VELM62_HEADER_NOT_READ or VELM62_FOOTER_NOT_READ, the plain ones
 * VELM62_OUTPUT_NOT_OPENED, which every caller of theirs reads as a failure.
 * A file that fails before the output is opened (while its encoding is
 * chosen) leaves the output untouched; a later failure leaves it incomplete.
 * errno then holds the read's error number, for a caller that shares the
 * library's C runtime.
 *
 * Every integer parameter has a range, given with its function; flags are 0
 * for off and any other value for on. A value outside its range is refused
 * before any file is opened: the "_ex" functions return
 * VELM62_PARAMETER_OUT_OF_RANGE, the plain ones VELM62_OUTPUT_NOT_OPENED.
 * So are flags that the function does not know.
 */
#ifndef VELM62_H
#define VELM62_H

#include <stdint.h>

#if defined(_WIN32)
#  define VELM62_CALL __stdcall
#  if defined(VELM62_DEF_EXPORTS)
/* The 32-bit DLL takes its exports from a .def file alone. */
#    define VELM62_API
#  elif defined(VELM62_BUILDING)
#    define VELM62_API __declspec(dllexport)
#  else
#    define VELM62_API __declspec(dllimport)
#  endif
#else
#  define VELM62_CALL
#  define VELM62_API __attribute__((visibility("default")))
#endif

#define VELM62_INPUT_AUTOMATIC 1
#define VELM62_INPUT_UTF8 2
#define VELM62_PAGE_UTF8_FROM_UNICODE 4
#define VELM62_PAGE_UTF8 8
/* reg_tbl_ex only: read the data as CSV; its first record as the header row. */
#define VELM62_TABLE_CSV 16
#define VELM62_TABLE_HEADER_ROW 32
/* txt2h_ex only: the page as its reader expects it where txt2h's bytes are
   wrong for one (see txt2h). */
#define VELM62_TEXT_MENDED 64

/* The failures the functions return; zero or more is a result. */
#define VELM62_INPUT_NOT_OPENED (-1)
#define VELM62_OUTPUT_NOT_OPENED (-2)
/* txt2h only: the page was written with the standard head, end or both. */
#define VELM62_HEADER_NOT_OPENED (-3)
#define VELM62_FOOTER_NOT_OPENED (-4)
#define VELM62_HEADER_AND_FOOTER_NOT_OPENED (-5)
/* txt2h only: the input holds "<HTML>" or "<X-HTML>"; the page was not finished. */
#define VELM62_INPUT_IS_HTML (-6)
#define VELM62_INPUT_IS_X_HTML (-7)
/* "_ex" functions only: a read error of the input, header or footer file. */
#define VELM62_INPUT_NOT_READ (-8)
#define VELM62_HEADER_NOT_READ (-9)
#define VELM62_FOOTER_NOT_READ (-10)
/* reg_tbl_ex with VELM62_TABLE_CSV: a record of more than
 * VELM62_MOST_CSV_FIELDS fields (the most columns of today's spreadsheets);
 * nothing is written unless the input cannot be read twice (a pipe). */
#define VELM62_TOO_MANY_FIELDS (-11)
#define VELM62_MOST_CSV_FIELDS 16384
/* "_ex" functions only: an integer parameter outside its range; nothing written. */
#define VELM62_PARAMETER_OUT_OF_RANGE (-12)

/* datalist's item_source: where the list items come from. */
#define VELM62_ITEMS_BLANK 0
#define VELM62_ITEMS_NUMBERED 1
#define VELM62_ITEMS_FROM_FILE 2
/* datalist's item_separation: how items from a file are told apart. */
#define VELM62_SEPARATED_BY_LINES 0
#define VELM62_SEPARATED_BY_BLANK_LINES 1
#define VELM62_SEPARATED_BY_NUMERALS 2
#define VELM62_SEPARATED_BY_ASTERISKS 3
/* datalist's list_style: no type, an unordered list's types, an ordered
 * list's types. */
#define VELM62_LIST_STYLE_NONE 0
#define VELM62_LIST_DISC 1
#define VELM62_LIST_CIRCLE 2
#define VELM62_LIST_SQUARE 3
#define VELM62_LIST_NUMBERS 1
#define VELM62_LIST_LOWER_ROMAN 2
#define VELM62_LIST_UPPER_ROMAN 3
#define VELM62_LIST_LOWER_LETTERS 4
#define VELM62_LIST_UPPER_LETTERS 5
/* A size left out: reg_tbl's width, border, cell_padding and cell_spacing;
 * datalist's parameters it does not use. */
#define VELM62_NOT_SPECIFIED (-1)

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Writes an HTML page. With input "" it writes a page template whose body is
 * "Page content goes here."; otherwise it converts the text file input.
 * header and footer name custom files copied in place of the standard head
 * and end ("" for the standard ones). Colours are "#RRGGBB" or "" for the
 * defaults. title is used in template mode only; reserved is ignored.
 *
 * In a UTF-8 page (txt2h_ex) every character of the input stands as itself:
 * "\x85" is an ellipsis rather than "...", "\xBA" and "\xEF" are "&ordm;"
 * and "&iuml;" rather than "&deg;" and "'", and an em dash, also one made
 * from "--", is the character rather than "&#151;". With VELM62_TEXT_MENDED,
 * txt2h_ex also writes "\xBA" and "\xEF" as "&ordm;" and "&iuml;" in a
 * Windows-1252 page; links every web address ("http://", "https://",
 * "ftp://", "www.") in the order it appears in its line, its href and its
 * text each escaped once (txt2h links the kinds one after the other, so an
 * address of a later kind before the one found stays plain, and escapes a
 * link's text twice, except in the line's first "http://" address, whose
 * href it leaves unescaped); and after a custom header writes the standard
 * end without "</blockquote>", which only the standard head opens (txt2h
 * writes it after any head).
 *
 * Returns 0 when the page was written, or one of VELM62_INPUT_NOT_OPENED to
 * VELM62_INPUT_IS_X_HTML (-1 to -7).
 */
VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output, const char* header,
                                     const char* footer, const char* text_colour, const char* background_colour,
                                     int32_t reserved);

/*
 * Writes a program source file as a preformatted page: special characters
 * escaped, each tab replaced by spaces_per_tab spaces, trailing blanks
 * dropped, every line indented by margin_spaces spaces.
 *
 * Ranges: margin_spaces 0 to 8, spaces_per_tab 1 to 8.
 *
 * Returns 0 when the page was written, VELM62_INPUT_NOT_OPENED or
 * VELM62_OUTPUT_NOT_OPENED.
 */
VELM62_API int32_t VELM62_CALL c2h(const char* input, const char* output, int32_t margin_spaces,
                                   int32_t spaces_per_tab);

/*
 * Writes an ordered (ordered nonzero) or unordered list. item_source
 * VELM62_ITEMS_FROM_FILE (2) reads the items from input, split by
 * item_separation: VELM62_SEPARATED_BY_LINES (0) each line,
 * VELM62_SEPARATED_BY_BLANK_LINES (1) blank lines,
 * VELM62_SEPARATED_BY_NUMERALS (2) initial numerals,
 * VELM62_SEPARATED_BY_ASTERISKS (3) initial asterisks. item_source
 * VELM62_ITEMS_NUMBERED (1) generates number_of_items items with the texts
 * "Item 1", "Item 2" ...; VELM62_ITEMS_BLANK (0) generates them empty.
 * start_number is the first number of a generated ordered list. list_style
 * VELM62_LIST_STYLE_NONE (0) writes no type; 1 to 3 are disc, circle, square
 * for unordered lists, 1 to 5 are 1, i, I, a, A for ordered ones (the
 * VELM62_LIST_ names). add_wrapper writes a page around the list; center
 * centres it.
 *
 * Ranges: list_style 0 to 5 (ordered) or 0 to 3 (unordered); item_source 0
 * to 2; with item_source 2, item_separation 0 to 3 (number_of_items and
 * start_number are not used); with item_source 0 or 1, number_of_items and
 * start_number 1 to 999 (item_separation is not used).
 *
 * Returns the number of list items written, VELM62_INPUT_NOT_OPENED or
 * VELM62_OUTPUT_NOT_OPENED.
 */
VELM62_API int32_t VELM62_CALL datalist(const char* input, const char* output, int32_t ordered, int32_t list_style,
                                        int32_t item_source, int32_t number_of_items, int32_t start_number,
                                        int32_t item_separation, int32_t add_wrapper, int32_t center);

/*
 * Writes a table of the values in input, one row per line, values separated
 * by the character with code separator. Lines that begin with "\TH" are
 * header rows; "\!" breaks a cell's text and aligns its row to the top.
 * padding_spaces non-breaking spaces go on each side of a data cell's text.
 * Colours are "#RRGGBB" or ""; width, border, cell_padding and cell_spacing
 * are VELM62_NOT_SPECIFIED (-1) to leave them out; width_in_pixels 0 makes
 * the width a percentage.
 *
 * Ranges: separator 44 (comma), 59 (semicolon), 32 (space) or 9 (tab);
 * padding_spaces 0 to 12; width -1, or 50 to 1000 pixels, or 5 to 100
 * percent; border, cell_padding and cell_spacing -1 or 0 to 100.
 *
 * With the flag VELM62_TABLE_CSV, reg_tbl_ex reads the data as CSV (RFC
 * 4180) instead: a field in double quotes may hold the separator, "" for a
 * quote, and line breaks, which become "<br>"; the text of every field is
 * escaped (& < > "), and the backslash markers mean nothing. Every row gets
 * as many cells as the longest record has fields. With
 * VELM62_TABLE_HEADER_ROW the first record's cells are header cells in a
 * <thead>, and the other rows go in a <tbody>. A quote that never closes
 * takes the rest of the file into its field; text after a closing quote is
 * part of the field. An empty line is a record of one empty field, filled
 * like any short row; the line end that ends the file starts no record.
 *
 * A record of more than VELM62_MOST_CSV_FIELDS fields is refused.
 *
 * Returns rows x 100 + columns (the most cells in a row; the packing holds
 * for fewer than 100 columns, and the result saturates at INT32_MAX),
 * VELM62_INPUT_NOT_OPENED or VELM62_OUTPUT_NOT_OPENED (reg_tbl_ex also
 * VELM62_TOO_MANY_FIELDS).
 */
VELM62_API int32_t VELM62_CALL reg_tbl(const char* input, const char* output, int32_t separator, int32_t padding_spaces,
                                       int32_t add_wrapper, int32_t center_text, int32_t center_table,
                                       const char* text_colour, const char* background_colour, int32_t width,
                                       int32_t width_in_pixels, int32_t border, int32_t cell_padding,
                                       int32_t cell_spacing);

/* The four conversions with the input encoding chosen by flags (see above).
 * The "_ex" functions return the failures of their plain ones, and besides
 * those the read errors (VELM62_INPUT_NOT_READ; txt2h_ex also
 * VELM62_HEADER_NOT_READ and VELM62_FOOTER_NOT_READ) and
 * VELM62_PARAMETER_OUT_OF_RANGE. */
VELM62_API int32_t VELM62_CALL txt2h_ex(const char* title, const char* input, const char* output, const char* header,
                                        const char* footer, const char* text_colour, const char* background_colour,
                                        int32_t reserved, int32_t flags);
VELM62_API int32_t VELM62_CALL c2h_ex(const char* input, const char* output, int32_t margin_spaces,
                                      int32_t spaces_per_tab, int32_t flags);
VELM62_API int32_t VELM62_CALL datalist_ex(const char* input, const char* output, int32_t ordered, int32_t list_style,
                                           int32_t item_source, int32_t number_of_items, int32_t start_number,
                                           int32_t item_separation, int32_t add_wrapper, int32_t center, int32_t flags);
VELM62_API int32_t VELM62_CALL reg_tbl_ex(const char* input, const char* output, int32_t separator,
                                          int32_t padding_spaces, int32_t add_wrapper, int32_t center_text,
                                          int32_t center_table, const char* text_colour, const char* background_colour,
                                          int32_t width, int32_t width_in_pixels, int32_t border, int32_t cell_padding,
                                          int32_t cell_spacing, int32_t flags);

#ifdef __cplusplus
}
#endif

#endif /* VELM62_H */
