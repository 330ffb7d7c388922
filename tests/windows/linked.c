/*
 * A C program linked with the import library through the header, as MinGW
 * programs use the DLL: it converts one program source file.
 * Usage: linked INPUT OUTPUT
 */
#include "velm62.h"

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    return c2h(argv[1], argv[2], 4, 4) == 0 ? 0 : 1;
}
