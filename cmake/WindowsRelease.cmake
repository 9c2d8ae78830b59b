# SPDX-License-Identifier: MIT
# Where the Windows build keeps what ships (packaging/windows builds it,
# tests/windows checks it):
#   BRENLOC_RELEASE_DIR        the folder of the stripped executables
#   BRENLOC_SHIPPED_PROGRAMS   their paths
#   BRENLOC_SHIPPED_SOURCES    their paths inside the release build, relative
#                              to its top, without .exe
#   BRENLOC_SHIPPED_ICONS      the icon file each carries, in the same order
#   BRENLOC_INSTALLER, BRENLOC_ZIP  the downloads, and the names cpack gives
#                              them (BRENLOC_*_FILE_NAME, without extension)
set(BRENLOC_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(BRENLOC_SHIPPED_SOURCES app/brenloc designer/brenloc-designer pad/brenloc-pad)
set(BRENLOC_SHIPPED_ICONS)
foreach(icon Brenloc Designer Brenloc)
  list(APPEND BRENLOC_SHIPPED_ICONS ${PROJECT_SOURCE_DIR}/res/${icon}.ico)
endforeach()
set(BRENLOC_SHIPPED_PROGRAMS)
foreach(program ${BRENLOC_SHIPPED_SOURCES})
  get_filename_component(name ${program} NAME)
  list(APPEND BRENLOC_SHIPPED_PROGRAMS ${BRENLOC_RELEASE_DIR}/${name}.exe)
endforeach()

# The downloads cpack makes in the build's top folder.
set(BRENLOC_PACKAGE_FILE_NAME brenloc-${BRENLOC_VERSION}-win32)
set(BRENLOC_INSTALLER_FILE_NAME ${BRENLOC_PACKAGE_FILE_NAME}-setup)
set(BRENLOC_INSTALLER ${CMAKE_BINARY_DIR}/${BRENLOC_INSTALLER_FILE_NAME}.exe)
set(BRENLOC_ZIP ${CMAKE_BINARY_DIR}/${BRENLOC_PACKAGE_FILE_NAME}.zip)
