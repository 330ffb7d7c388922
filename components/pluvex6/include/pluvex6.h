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
 * Returns the number of texts loaded (1 or more), or one of the results
 * below. A path that is not a regular file (a folder, a pipe) cannot be
 * opened.
 */
#define PLUVEX6_NOTHING_READ 0     /* the file holds no text */
#define PLUVEX6_NOT_OPENED (-1)    /* the file cannot be opened */
#define PLUVEX6_TOO_MUCH_TEXT (-3) /* more than the component holds */
#define PLUVEX6_EMPTY_FILE (-6)
#define PLUVEX6_READ_ERROR (-7) /* the file cannot be read */
#define PLUVEX6_OUT_OF_MEMORY (-8)
/* A failure at line n up to PLUVEX6_LAST_NEAR_LINE: its base minus n. */
#define PLUVEX6_MISSING_TEXT_AT (-500) /* a missing or malformed text */
#define PLUVEX6_TEXT_TOO_LONG_AT (-1000)
#define PLUVEX6_DUPLICATE_AT (-1500) /* a text number used before */
#define PLUVEX6_LAST_NEAR_LINE 500
/* A line n beyond PLUVEX6_LAST_NEAR_LINE would run into the next of those
 * ranges, so it is reported as -(k * PLUVEX6_FAR_LINE + n), with k one of
 * the kinds below. */
#define PLUVEX6_FAR_LINE 100000000
#define PLUVEX6_FAR_MISSING_TEXT 1
#define PLUVEX6_FAR_TEXT_TOO_LONG 2
#define PLUVEX6_FAR_DUPLICATE 3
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
