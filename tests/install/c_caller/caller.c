/* A C program using the conversion library: it converts a text file into an
 * HTML page with txt2h. Usage: caller INPUT OUTPUT */
#include <velm62.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    int32_t result;

    if (argc != 3) {
        fputs("usage: caller INPUT OUTPUT\n", stderr);
        return 2;
    }
    result = txt2h("", argv[1], argv[2], "", "", "", "", 0);
    if (result != 0) {
        fprintf(stderr, "txt2h returned %d\n", (int)result);
        return 1;
    }
    return 0;
}
