/*
 * velm62: the Velmora conversion library.
 *
 * Each function converts one file into HTML: it opens the files it is given,
 * writes one complete output file and returns one integer, negative for a
 * failure. Strings are NUL-terminated; file contents are 8-bit Windows-1252
 * text and every written line ends in CR LF. Calls must not overlap.
 */
#ifndef VELM62_H
#define VELM62_H

#include <stdint.h>

#if defined(_WIN32)
#  define VELM62_CALL __stdcall
#  if defined(VELM62_BUILDING)
#    define VELM62_API __declspec(dllexport)
#  else
#    define VELM62_API __declspec(dllimport)
#  endif
#else
#  define VELM62_CALL
#  define VELM62_API __attribute__((visibility("default")))
#endif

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
 * Returns 0 when the page was written, -1 input not opened, -2 output not
 * opened, -3 header not opened, -4 footer not opened, -5 neither opened,
 * -6 the input contains "<HTML>", -7 it contains "<X-HTML>".
 */
VELM62_API int32_t VELM62_CALL txt2h(const char* title, const char* input, const char* output,
                                     const char* header, const char* footer,
                                     const char* text_colour, const char* background_colour,
                                     int32_t reserved);

#ifdef __cplusplus
}
#endif

#endif /* VELM62_H */
