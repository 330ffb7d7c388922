# The Velmora conversion library: the imported target velm62::velm62 carries
# the library and the folder of velm62.h.
include("${CMAKE_CURRENT_LIST_DIR}/velm62Targets.cmake")
