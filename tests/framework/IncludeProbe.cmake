# SPDX-License-Identifier: MIT
# ui/ sees the framework's public headers and nothing behind them. The probe
# is compiled with ui/'s include paths as part of the build, which fails
# when a public header cannot be found or when any other header under
# framework/ can: by its name alone, or by its path below framework/ or
# below the project.
function(add_ui_include_probe)
  set(framework ${PROJECT_SOURCE_DIR}/framework)
  file(GLOB public RELATIVE ${framework}/include CONFIGURE_DEPENDS ${framework}/include/*.h)
  file(GLOB_RECURSE internal RELATIVE ${framework} CONFIGURE_DEPENDS ${framework}/*.h)
  list(FILTER internal EXCLUDE REGEX "^include/")
  set(hidden)
  foreach(header IN LISTS internal)
    get_filename_component(name ${header} NAME)
    list(APPEND hidden ${header} framework/${header})
    if(NOT name IN_LIST public)
      list(APPEND hidden ${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES hidden)

  set(checks "")
  foreach(header IN LISTS public)
    string(APPEND checks "#if !__has_include(\"${header}\")\n"
                         "#error \"ui/ cannot include the public header ${header}\"\n#endif\n")
  endforeach()
  foreach(header IN LISTS hidden)
    string(APPEND checks "#if __has_include(\"${header}\")\n"
                         "#error \"ui/ can include ${header}, which is behind the framework's public headers\"\n#endif\n")
  endforeach()
  set(checks_file ${CMAKE_CURRENT_BINARY_DIR}/ui_include_checks.inc)
  file(CONFIGURE OUTPUT ${checks_file} CONTENT "${checks}" @ONLY)

  add_library(ui_include_probe OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/IncludeProbe.cpp)
  target_include_directories(ui_include_probe PRIVATE $<TARGET_PROPERTY:brenloc_ui,INCLUDE_DIRECTORIES>)
  target_compile_definitions(ui_include_probe PRIVATE UI_INCLUDE_CHECKS="${checks_file}")
endfunction()
