# The plain C++ pieces of the desktop program that need no Qt: the result
# sentences, the Windows-1252 text converter, the rules for what is typed into
# fields (file names, numbers, colours) and the Table Creator's design with its
# HTML writer and table file.
# The command line and the fuzz targets use them too, so they are defined
# even when the programs are not built.
set(velmora_app_folder ${CMAKE_CURRENT_LIST_DIR})

add_library(velmora_outcomes STATIC ${velmora_app_folder}/frontends/result_captions.cpp)
target_include_directories(velmora_outcomes PUBLIC ${velmora_app_folder}/frontends)

add_library(velmora_encoding STATIC ${velmora_app_folder}/platform/windows1252.cpp)
target_include_directories(velmora_encoding PUBLIC ${velmora_app_folder}/platform)

add_library(velmora_field_rules STATIC
  ${velmora_app_folder}/platform/number_text.cpp
  ${velmora_app_folder}/platform/path_rules.cpp
  ${velmora_app_folder}/colours/colour_values.cpp)
target_include_directories(velmora_field_rules PUBLIC ${velmora_app_folder}/platform ${velmora_app_folder}/colours)

# The Table Creator's design: its cells, spans and place markers, where the
# grid draws them, its HTML writer and the table file that saves and loads it.
add_library(velmora_table_design STATIC
  ${velmora_app_folder}/tablecreator/grid_geometry.cpp
  ${velmora_app_folder}/tablecreator/table_design.cpp
  ${velmora_app_folder}/tablecreator/table_file.cpp
  ${velmora_app_folder}/tablecreator/table_html_writer.cpp)
target_include_directories(velmora_table_design PUBLIC ${velmora_app_folder}/tablecreator)
target_link_libraries(velmora_table_design PUBLIC velmora_field_rules velmora_encoding)
