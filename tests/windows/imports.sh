#!/bin/sh
# The programs and DLLs import nothing but DLLs of Windows itself: no DLL of
# the MinGW runtime (libgcc, libstdc++, libwinpthread) travels with them.
# Usage: imports.sh OBJDUMP FILE...
objdump=$1
shift
status=0
for file in "$@"; do
  for dll in $("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    case $(printf '%s' "$dll" | tr 'A-Z' 'a-z') in
      kernel32.dll | user32.dll | advapi32.dll | shell32.dll | msvcrt.dll | api-ms-win-*.dll | ucrtbase.dll | \
        velm62.dll | pluvex6.dll) ;;
      *) echo "$file imports $dll"; status=1 ;;
    esac
  done
done
exit $status
