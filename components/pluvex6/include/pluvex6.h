/*
 * pluvex6: serves the numbered program texts of Velmora from a data file.
 */
#ifndef PLUVEX6_H
#define PLUVEX6_H

#include <stdint.h>

#if defined(_WIN32)
#  define PLUVEX6_CALL __stdcall
#  if defined(PLUVEX6_DEF_EXPORTS)
     /* The 32-bit DLL takes its exports from a .def file alone. */
#    define PLUVEX6_API
#  elif defined(PLUVEX6_BUILDING)
#    define PLUVEX6_API __declspec(dllexport)
#  else
#    define PLUVEX6_API __declspec(dllimport)
#  endif
#else
#  define PLUVEX6_CALL
#  define PLUVEX6_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Loads the texts of the data file at path (language 0 is the only one).
 * Returns the number of texts loaded (1 or more), or: 0 the file holds no
 * text; -1 it cannot be opened; -3 it holds too much text; -6 it is empty;
 * -7 it cannot be read; -8 out of memory; -500 - n a missing or malformed
 * text at line n; -1000 - n a text too long at line n; -1500 - n a text
 * number used before, again at line n. A line n beyond 500 would run into
 * the next of these ranges, so it is reported as -(k * PLUVEX6_FAR_LINE + n)
 * with k 1 missing, 2 too long, 3 used before. A path that is not a regular
 * file (a folder, a pipe) cannot be opened.
 */
#define PLUVEX6_FAR_LINE 100000000
PLUVEX6_API int32_t PLUVEX6_CALL lt(const char* path, int32_t language);

/*
 * Copies text n of the language into buffer, at most size characters
 * (no terminating NUL), and returns how many it copied: 0 for a text that
 * does not exist. done (whether the program has started) is not used.
 */
PLUVEX6_API int32_t PLUVEX6_CALL gt(int32_t n, int32_t language, char* buffer, int32_t size, int32_t done);

#ifdef __cplusplus
}
#endif

#endif /* PLUVEX6_H */
