# SPDX-License-Identifier: MIT
# Where the Windows build keeps what ships (packaging/windows builds it,
# tests/windows checks it):
#   BRENLOC_RELEASE_DIR        the folder of the stripped executables
#   BRENLOC_SHIPPED_PROGRAMS   their paths
#   BRENLOC_SHIPPED_SOURCES    their paths inside the release build, relative
#                              to its top, without .exe
set(BRENLOC_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(BRENLOC_SHIPPED_SOURCES app/brenloc pad/brenloc-pad)
set(BRENLOC_SHIPPED_PROGRAMS)
foreach(program ${BRENLOC_SHIPPED_SOURCES})
  get_filename_component(name ${program} NAME)
  list(APPEND BRENLOC_SHIPPED_PROGRAMS ${BRENLOC_RELEASE_DIR}/${name}.exe)
endforeach()
