# Where an installation puts things: the GNU folders, with the libraries in
# the system's multiarch folder where it has one (lib/x86_64-linux-gnu on
# Debian, under any prefix), and the desktop program in a folder of its own
# with its libraries, texts and user guides beside it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)
set(VELMORA_PROGRAM_FOLDER lib/velmora)
