# tovik_program(<name> SOURCES ...): an executable placed in the program folder.
function(tovik_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TOVIK_PROGRAM_DIR}")
  add_dependencies(${name} tovik_data)
endfunction()

# tovik_googletest(<target> PUBLIC|PRIVATE): a target compiled with GoogleTest. Qt's own test
# checks report a failure to Qt's log and return, so GoogleTest passes the test: the header
# forced into every source of the target makes them a compile error there. Every test
# program links Qt's test library, for QTest's waits and for that header.
set(TOVIK_TEST_CHECK_GUARD "${PROJECT_SOURCE_DIR}/tests/support/no_qt_test_checks.h")
function(tovik_googletest target scope)
  find_package(GTest REQUIRED)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(${target} ${scope} GTest::gtest Qt6::Test)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${TOVIK_TEST_CHECK_GUARD}>")
endfunction()

# tovik_check_googletest_guard(): stops the configuration when a target of the tree links
# GoogleTest without tovik_googletest(), whose sources could then pass a failed Qt check.
function(tovik_check_googletest_guard)
  set(dirs "${PROJECT_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(libs ${target} LINK_LIBRARIES)
      get_target_property(options ${target} COMPILE_OPTIONS)
      if(libs MATCHES "GTest::" AND NOT options MATCHES "no_qt_test_checks")
        message(FATAL_ERROR "${target} links GoogleTest without the guard: use tovik_googletest(${target} ...)")
      endif()
    endforeach()
  endwhile()
endfunction()

# tovik_test(<name> LABEL <unit|widget|adapter> SOURCES ... LIBS ... [XVFB]): one test program
# under CTest; XVFB runs it on a virtual X display of its own instead of the offscreen platform
# (for what only a real window system shows, such as a window's shape on the screen).
function(tovik_test name)
  cmake_parse_arguments(ARG "XVFB" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  tovik_googletest(${name} PRIVATE)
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
  if(TOVIK_SANITIZE)
    # Sanitized programs run several times slower.
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 5")
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABEL}"
    TIMEOUT ${ARG_TIMEOUT}
    # A settings folder of the test's own: what the toolkit remembers (the file dialog's
    # recent places) stays out of the user's.
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};TOVIK_PROGRAM_DIR=${TOVIK_PROGRAM_DIR};TOVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}")
endfunction()

# tovik_asan_options(<test> <option> ...): sanitizer options a test needs beside the usual
# ones; the options that several of the helpers below give one test are joined.
function(tovik_asan_options test)
  get_property(options TEST ${test} PROPERTY TOVIK_ASAN_OPTIONS)
  list(APPEND options ${ARGN})
  list(REMOVE_DUPLICATES options)
  set_property(TEST ${test} PROPERTY TOVIK_ASAN_OPTIONS "${options}")
  list(JOIN options ":" joined)
  get_property(environment TEST ${test} PROPERTY ENVIRONMENT)
  list(FILTER environment EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND environment "ASAN_OPTIONS=${joined}:detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0")
  set_property(TEST ${test} PROPERTY ENVIRONMENT "${environment}")
endfunction()

# tovik_uses_webengine(<test> ...): tests whose programs run Qt WebEngine. Under the
# sanitizers, the engine frees a page's objects with a size other than the one they were
# made with (inside its own code, which cannot be suppressed by location): that one check
# is off for these tests only.
function(tovik_uses_webengine)
  if(TOVIK_SANITIZE)
    foreach(test ${ARGN})
      tovik_asan_options(${test} new_delete_type_mismatch=0)
    endforeach()
  endif()
endfunction()

# tovik_uses_gl(<test> ...): tests whose windows draw through OpenGL on an X display (video,
# or the browser's window system). The GL driver is loaded and unloaded at run time, so what
# it keeps reads as leaks of an unknown module under the sanitizers: it is loaded from the
# start instead, and stays.
function(tovik_uses_gl)
  if(TOVIK_SANITIZE)
    find_file(TOVIK_GL_DRIVER swrast_dri.so PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib/dri NO_DEFAULT_PATH)
    if(TOVIK_GL_DRIVER)
      foreach(test ${ARGN})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${TOVIK_GL_DRIVER}")
        tovik_asan_options(${test} verify_asan_link_order=0)
      endforeach()
    endif()
  endif()
endfunction()
