/* Prints a greeting and counts the arguments. */
#include <stdio.h>

int main(int argc, char *argv[])
{
	if (argc < 2 && argv != NULL) {
		printf("Hello, \"world\" & everyone!\n");
		return 0;
	}
	for (int i = 1; i < argc; ++i)
		printf("argument %d: <%s>\n", i, argv[i]);
	return argc > 9;
}
