# SPDX-License-Identifier: MIT
# The designer's help page beside it and, on Linux, what a desktop needs to
# list it: the menu entry, the icons, the software-centre description and
# the manual page, made as the calculator's are (app/CMakeLists.txt).

# F1 opens the help file named after the executable.
set(designer_help ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.html)
add_custom_command(
  OUTPUT ${designer_help}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/brenloc-designer.html ${designer_help}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/brenloc-designer.html
  VERBATIM)
set(designer_files ${designer_help})

if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # The 32-pixel image of the resource icon, which the theme's must equal.
  set(designer_icon ${PROJECT_SOURCE_DIR}/res/Designer.ico)
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.png
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:ico_to_png> ${designer_icon} 32 ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.png
    DEPENDS ico_to_png ${designer_icon}
    VERBATIM)

  set(icon_files ${CMAKE_CURRENT_BINARY_DIR}/icons/scalable/apps/brenloc-designer.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND icon_files ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/apps/brenloc-designer.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_files}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_desktop_icons.py
            ${CMAKE_CURRENT_BINARY_DIR}/icons brenloc-designer
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_desktop_icons.py ${PROJECT_SOURCE_DIR}/tools/make_artwork.py
    VERBATIM)

  configure_file(brenloc-designer.metainfo.xml.in org.brenloc.brenloc_designer.metainfo.xml @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/docs/brenloc-designer.1.in brenloc-designer.1 @ONLY)
  brenloc_gzip(${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.1)
  list(APPEND designer_files ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.png ${icon_files}
       ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.1.gz)

  install(TARGETS brenloc-designer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${designer_help} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES brenloc-designer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.brenloc.brenloc_designer.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/brenloc-designer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

add_custom_target(designer_desktop_files ALL DEPENDS ${designer_files})
add_dependencies(brenloc-designer designer_desktop_files)
