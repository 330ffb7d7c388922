# The settings file of the desktop program, with Qt Core only: the fuzz
# build, which has no Qt Widgets, uses it too.
find_package(Qt6 REQUIRED COMPONENTS Core)

add_library(velmora_settings STATIC ${CMAKE_CURRENT_LIST_DIR}/shell/settings_file.cpp)
target_include_directories(velmora_settings PUBLIC ${CMAKE_CURRENT_LIST_DIR}/shell ${CMAKE_CURRENT_LIST_DIR}/platform)
target_link_libraries(velmora_settings PUBLIC Qt6::Core)
