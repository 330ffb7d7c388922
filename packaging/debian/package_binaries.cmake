# Run by cpack once it has installed each component into its staging folder
# (its binaries stripped already), for the programs and libraries of each
# package: removes the compilers' notes that Debian's packages leave out
# (.comment, .note), and adds to the package's dependencies the packages of
# the shared libraries they link, as dpkg-shlibdeps names them.
cmake_policy(VERSION 3.25)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component})
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${root}/*)
  set(binaries)
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK ${file})
      file(READ ${file} magic LIMIT 4 HEX)
      if(magic STREQUAL "7f454c46")
        list(APPEND binaries ${file})
      endif()
    endif()
  endforeach()
  if(NOT binaries)
    continue()
  endif()

  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${CPACK_VELMORA_STRIP} --remove-section=.comment --remove-section=.note ${binary}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  # dpkg-shlibdeps reads the package's debian/control, which may be empty.
  file(WRITE ${root}/debian/control "")
  execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
    WORKING_DIRECTORY ${root}
    OUTPUT_VARIABLE substitution ERROR_VARIABLE complaints RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE ${root}/debian)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps could not read the dependencies of the ${component} package:\n${complaints}")
  endif()

  string(REGEX REPLACE "^shlibs:Depends=" "" found "${substitution}")
  string(TOUPPER ${component} variable)
  set(depends CPACK_DEBIAN_${variable}_PACKAGE_DEPENDS)
  if(${depends})
    string(APPEND ${depends} ", ")
  endif()
  string(APPEND ${depends} "${found}")
endforeach()
