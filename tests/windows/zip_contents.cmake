# The ZIP package as cpack makes it, listed: the licence and each notice the
# parts linked into its files require, no user guides of the desktop
# program, and programs and DLLs stripped of their symbols.
# -DCPACK=program -DCONFIG=CPackConfig.cmake -DOBJDUMP=program -DWORK=folder
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CPACK}" -G ZIP --config "${CONFIG}" -B "${WORK}" RESULT_VARIABLE status
                OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB zip "${WORK}/*.zip")
if(NOT status EQUAL 0 OR NOT zip)
  message(FATAL_ERROR "cpack made no ZIP: ${log}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing)
# Every name stands in the ZIP's one top folder, named as the ZIP is.
get_filename_component(top "${zip}" NAME_WLE)
string(REPLACE "${top}/" "" listing "${listing}")
string(REPLACE "\n" ";" names "${listing}")

foreach(required LICENSE.txt README.txt licences/CLI11.txt licences/mingw-w64-runtime.txt
                 licences/winpthreads.txt bin/velm62.dll bin/velmora.exe)
  if(NOT required IN_LIST names)
    message(SEND_ERROR "the ZIP lacks ${required}")
  endif()
endforeach()
if(listing MATCHES "(^|\n)docs/")
  message(SEND_ERROR "the ZIP holds the desktop program's user guides")
endif()

file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${WORK}/unpacked")
file(GLOB_RECURSE binaries "${WORK}/unpacked/*.exe" "${WORK}/unpacked/*.dll")
foreach(binary ${binaries})
  execute_process(COMMAND "${OBJDUMP}" -h "${binary}" OUTPUT_VARIABLE sections)
  if(sections MATCHES "\\.debug_")
    message(SEND_ERROR "${binary} is not stripped")
  endif()
endforeach()
