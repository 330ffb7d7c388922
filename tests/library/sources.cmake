# The library's conversion tests that every build runs, the Windows build's
# too (tests/windows/); the Linux build adds those that need POSIX.
set(library_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/character_tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/code_to_html_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_to_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_to_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_io_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_encoding_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linking_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_helpers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_to_html_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_to_html_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8_pages_test.cpp
)
