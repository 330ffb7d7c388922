# A DLL of the Windows build, named as Windows callers load it (velm62.dll,
# with the import library velm62.dll.a). On 32-bit Windows its exports carry
# the decoration of __stdcall, as callers bind them ("_txt2h@32"): the DLL
# takes exactly the names of def_file (lines "_name@N = name@N"), and its
# import library lets MinGW programs that call name through the header
# import them. building_macro is defined while a 32-bit DLL is built: it
# keeps the header's dllexport away, so that no undecorated name is exported
# too. 64-bit Windows has one calling convention and plain names.
function(velmora_windows_dll target def_file building_macro)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    return()
  endif()
  target_sources(${target} PRIVATE ${def_file})
  target_compile_definitions(${target} PRIVATE ${building_macro})

  file(STRINGS ${def_file} exports REGEX "^ *_[A-Za-z0-9_]+@[0-9]+ = ")
  set(import_def "LIBRARY $<TARGET_FILE_NAME:${target}>\nEXPORTS\n")
  foreach(line ${exports})
    string(REGEX REPLACE "^ *_([A-Za-z0-9_]+@[0-9]+) = .*" "    \\1 == _\\1\n" import_line "${line}")
    string(APPEND import_def "${import_line}")
  endforeach()
  set(import_def_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-import.def)
  file(GENERATE OUTPUT ${import_def_file} CONTENT "${import_def}")
  find_program(DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool REQUIRED)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${DLLTOOL} -d ${import_def_file} -l $<TARGET_LINKER_FILE:${target}>
    VERBATIM)
endfunction()
