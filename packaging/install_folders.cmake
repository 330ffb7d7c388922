# Where an installation puts things: the GNU folders, with the libraries in
# the system's multiarch folder where it has one (lib/x86_64-linux-gnu on
# Debian, under any prefix), and the desktop program in a folder of its own
# with its libraries, texts and user guides beside it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)
set(VELMORA_PROGRAM_FOLDER lib/velmora)

# Each installed file belongs to one of three components, which cpack makes
# into the Debian packages velmora, libvelm62-<major> and libvelm62-dev:
# "programs" with everything they use (the default), "library", the shared
# library, and "development", the library's development files.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME programs)

# Installs LINK, a path under the prefix, as a relative symbolic link to
# TARGET, another path under the prefix, so that it works under any prefix.
function(velmora_install_link target link)
  cmake_path(GET link PARENT_PATH link_folder)
  cmake_path(GET link FILENAME link_name)
  file(RELATIVE_PATH relative_target /${link_folder} /${target})
  string(MAKE_C_IDENTIFIER ${link} link_file)
  file(CREATE_LINK ${relative_target} ${CMAKE_CURRENT_BINARY_DIR}/${link_file} SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${link_file} DESTINATION ${link_folder} RENAME ${link_name} ${ARGN})
endfunction()
