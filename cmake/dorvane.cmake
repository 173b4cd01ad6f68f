# Small helpers shared by the folders' CMakeLists.

# dorvane_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT])
# One GoogleTest program per folder of tests; its cases are listed to CTest one by one.
# QT: a window test, run on the offscreen platform with scripted dialogs.
function(dorvane_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  if(T_QT)
    add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} dorvane_ui GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # shared fixtures in tests/support
  target_compile_definitions(${name} PRIVATE
    DORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    DORVANE_BIN_DIR="${DORVANE_BIN_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} dorvane_data)
  # zarn's acquisition journals go to the user's data folder: a folder of the build, never the real one
  # (window tests make a temporary one in their main()).
  set(env "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}_data")
  if(T_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
endfunction()

# A library the programs load at run time from the plug-ins folder: no "lib" prefix, and only its own
# GetTool and DestroyTool visible (the static libraries linked into it stay hidden).
function(dorvane_loadable_library name)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    AUTOMOC OFF
    LIBRARY_OUTPUT_DIRECTORY ${DORVANE_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  # Sanitizer runtimes come with the program that loads the library, so its references stay open then.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# The per-sample loops of the tools and the display: full optimisation, and the vector instructions of every
# x86-64 processor since 2009 (SSE4.2, no FMA, so results stay those of the plain path) where the compiler
# takes the flag. -DDORVANE_VECTOR_REPORT=ON lists the loops the compiler vectorised.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-march=x86-64-v2 DORVANE_HAS_X86_64_V2)
option(DORVANE_VECTOR_REPORT "Report the vectorised loops of the sample-processing targets" OFF)
function(dorvane_vectorised target)
  target_compile_options(${target} PRIVATE -O3)
  if(DORVANE_HAS_X86_64_V2)
    target_compile_options(${target} PRIVATE -march=x86-64-v2)
  endif()
  if(DORVANE_VECTOR_REPORT)
    target_compile_options(${target} PRIVATE -fopt-info-vec-optimized)
  endif()
endfunction()
