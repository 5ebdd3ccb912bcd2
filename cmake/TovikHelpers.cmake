# tovik_program(<name> SOURCES ...): an executable placed in the program folder.
function(tovik_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TOVIK_PROGRAM_DIR}")
  add_dependencies(${name} tovik_data)
endfunction()

# tovik_test(<name> LABEL <unit|widget|adapter> SOURCES ... LIBS ... [XVFB]): one test program
# under CTest; XVFB runs it on a virtual X display of its own instead of the offscreen platform
# (for what only a real window system shows, such as a window's shape on the screen).
function(tovik_test name)
  cmake_parse_arguments(ARG "XVFB" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  # Test code is mostly test macros: optimising it costs more build time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  set(platform offscreen)
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABEL}"
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};TOVIK_PROGRAM_DIR=${TOVIK_PROGRAM_DIR};TOVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
