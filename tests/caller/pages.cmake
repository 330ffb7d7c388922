# Runs the library caller (under EMULATOR when given) on the samples and
# compares every page it writes with the expected one, byte for byte.
# -DCALLER=program -DLIBRARY=file -DSAMPLES=folder -DPAGES=folder
# -DEXPECTED=folder [-DEMULATOR=program -DWINDOWS_PATHS=ON]
file(REMOVE_RECURSE "${PAGES}")
file(MAKE_DIRECTORY "${PAGES}")
set(library "${LIBRARY}")
set(samples "${SAMPLES}")
set(pages "${PAGES}")
if(WINDOWS_PATHS)
  # As a Windows program names them: a drive letter and backslashes.
  foreach(path library samples pages)
    string(REPLACE "/" "\\" ${path} "Z:${${path}}")
  endforeach()
endif()
execute_process(COMMAND ${EMULATOR} "${CALLER}" "${library}" "${samples}" "${pages}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the caller failed: ${result}")
endif()
file(GLOB expected_pages RELATIVE "${EXPECTED}" "${EXPECTED}/*.htm")
foreach(page ${expected_pages})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${EXPECTED}/${page}" "${PAGES}/${page}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(SEND_ERROR "${page} differs from the expected page")
  endif()
endforeach()
