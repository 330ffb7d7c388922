/*
 * A C program that loads the conversion library at run time and binds its
 * functions by the names a caller on its system uses: "txt2h_ex" on Linux and
 * 64-bit Windows, "_txt2h_ex@36" on 32-bit Windows. It converts the sample
 * files into pages, so that the pages of every build can be compared.
 *
 * Usage: caller LIBRARY SAMPLES_FOLDER PAGES_FOLDER
 */
#include "velm62.h"

#include <stdio.h>
#include <string.h>

/* A common type for any function found; it has to be cast to the function's own type before the
   call. */
typedef void (*Function)(void);

#if defined(_WIN32)
#  include <windows.h>
/* Has to be a string literal, because name() joins it to its format strings at compile time. */
#  define SEPARATOR "\\"
typedef HMODULE Library;
static Library load(const char* path) { return LoadLibraryA(path); }
/* A pointer of 4 bytes marks the 32-bit build, whose exported names carry the decoration. The
   result is null if the name is not exported. */
static Function find_function(Library library, const char* plain, const char* decorated)
{
    return (Function)GetProcAddress(library, sizeof(void*) == 4 ? decorated : plain);
}
#else
#  include <dlfcn.h>
#  define SEPARATOR "/"
typedef void* Library;
/* RTLD_NOW resolves the library's functions at once, so a missing dependency fails here and not in
   the middle of a conversion. A path without a slash is looked up in the system's library folders,
   not in the current one. */
static Library load(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
static Function find_function(Library library, const char* plain, const char* decorated)
{
    /* The way POSIX gives a function's address from dlsym. */
    void* address = dlsym(library, plain);
    Function function;
    (void)decorated;
    /* Copies the bytes because ISO C defines no conversion from an object pointer to a function
       pointer. A failed lookup arrives as null, which main tests for. */
    memcpy(&function, &address, sizeof function);
    return function;
}
#endif

/* These types must match the library's functions exactly, as nothing checks them at run time. The
   number in a decorated name is the size of the parameters in bytes on 32-bit Windows: nine of 4
   bytes give the 36 of "_txt2h_ex@36", so a new parameter changes the name too. */
typedef int32_t(VELM62_CALL* Txt2hEx)(const char*, const char*, const char*, const char*, const char*, const char*,
                                      const char*, int32_t, int32_t);
typedef int32_t(VELM62_CALL* C2h)(const char*, const char*, int32_t, int32_t);
typedef int32_t(VELM62_CALL* Datalist)(const char*, const char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                       int32_t, int32_t);
typedef int32_t(VELM62_CALL* RegTblEx)(const char*, const char*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                       const char*, const char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);

/* Shared by all conversions: each name() call overwrites both paths, so it must come just before
   the conversion that uses them. */
static char input[4096];
static char output[4096];

/* The paths of a sample and of its page. */
static void name(const char* samples, const char* sample, const char* pages, const char* page)
{
    snprintf(input, sizeof input, "%s" SEPARATOR "%s", samples, sample);
    snprintf(output, sizeof output, "%s" SEPARATOR "%s", pages, page);
}

/* Returns 1 for a mismatch, so that main can add up the failures and still go on to the remaining
   pages. */
static int report(const char* page, int32_t result, int32_t expected)
{
    if (result == expected) return 0;
    fprintf(stderr, "%s: %d, expected %d\n", page, (int)result, (int)expected);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: caller LIBRARY SAMPLES_FOLDER PAGES_FOLDER\n");
        return 2;
    }
    Library library = load(argv[1]);
    if (!library) {
        fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    Txt2hEx txt2h_ex = (Txt2hEx)find_function(library, "txt2h_ex", "_txt2h_ex@36");
    C2h c2h = (C2h)find_function(library, "c2h", "_c2h@16");
    Datalist datalist = (Datalist)find_function(library, "datalist", "_datalist@40");
    RegTblEx reg_tbl_ex = (RegTblEx)find_function(library, "reg_tbl_ex", "_reg_tbl_ex@60");
    /* All four are checked before the first conversion, so an incomplete library leaves no pages
       behind. */
    if (!txt2h_ex || !c2h || !datalist || !reg_tbl_ex) {
        fprintf(stderr, "a function is missing from %s\n", argv[1]);
        return 1;
    }
    const char* samples = argv[2];
    const char* pages = argv[3];
    const int32_t automatic = VELM62_INPUT_AUTOMATIC | VELM62_PAGE_UTF8_FROM_UNICODE;
    int failures = 0;

    name(samples, "notes.txt", pages, "notes.htm");
    failures += report("notes.htm", txt2h_ex("", input, output, "", "", "", "", 0, automatic), 0);
    name(samples, "letter.txt", pages, "letter.htm");
    failures += report("letter.htm", txt2h_ex("", input, output, "", "", "#000080", "#FFFFF0", 0, 0), 0);
    name(samples, "utf8-notes.txt", pages, "utf8-notes.htm");
    failures += report("utf8-notes.htm", txt2h_ex("", input, output, "", "", "", "", 0, automatic), 0);
    name(samples, "utf8-notes.txt", pages, "template.htm");
    /* Here the text is passed directly and the input path is left empty; name() is called for the
       output path alone. The byte E9 is an accented e in Latin-1 and not valid UTF-8 by itself. */
    failures += report("template.htm", txt2h_ex("Caf\xE9", "", output, "", "", "", "", 0, VELM62_PAGE_UTF8), 0);
    name(samples, "hello.c", pages, "hello.htm");
    failures += report("hello.htm", c2h(input, output, 4, 4), 0);
    name(samples, "todo.items", pages, "todo.htm");
    /* For datalist and reg_tbl_ex the expected result is not 0, so report() has to be given the
       exact number. */
    failures += report("todo.htm", datalist(input, output, 1, 1, 2, 0, 1, 2, 1, 0), 4);
    name(samples, "prices.csv", pages, "prices.htm");
    failures += report("prices.htm", reg_tbl_ex(input, output, ',', 2, 1, 1, 0, "", "", -1, 1, 1, 4, 4, 0), 604);
    name(samples, "prices.csv", pages, "prices-csv.htm");
    /* Reads the same sample as the call before but writes a page of its own, so both results
       remain for comparison. */
    failures += report("prices-csv.htm",
                       reg_tbl_ex(input, output, ',', 0, 0, 0, 0, "", "", 80, 0, 1, -1, -1,
                                  automatic | VELM62_TABLE_CSV | VELM62_TABLE_HEADER_ROW),
                       605);
    return failures == 0 ? 0 : 1;
}
