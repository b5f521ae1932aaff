# One static library per leaf folder. Its sources are the folder's *.cpp
# files; *_test.cpp files form its test program, *_bench.cpp files its
# benchmarks and *_fuzz.cpp files its fuzz programs (with XI_FUZZ), so adding
# a unit never means editing a build file. *_testsupport.cpp files (the
# bodies of test fixtures that several test files share, declared in a
# *_test.h) form NAME_testsupport, compiled once and linked into the test
# programs of the folder and of every folder that uses this one.
#
#   xi_library(NAME DEPENDS lib... [TEST_DEPENDS lib...] [EXTERNAL target...])
#
# DEPENDS names the project libraries the folder's code may include, TEST_DEPENDS
# those its tests may include too, EXTERNAL the system packages it links.
# scripts/check-layering holds every #include to these declarations.
# NO_SHARED_PCH keeps a library and its tests off the shared precompiled
# headers: Qt makes its programs position-independent executables, which the
# shared test header is not built as.
set(XI_TEST_TIMEOUT 300 CACHE STRING "Seconds one test may run")

function(xi_library name)
  cmake_parse_arguments(ARG "NO_SHARED_PCH" "" "DEPENDS;TEST_DEPENDS;EXTERNAL" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(lib_sources ${all_sources})
  list(FILTER lib_sources EXCLUDE REGEX "_(test|testsupport|bench|fuzz)\\.cpp$")
  set(support_sources ${all_sources})
  list(FILTER support_sources INCLUDE REGEX "_testsupport\\.cpp$")
  set(test_sources ${all_sources})
  list(FILTER test_sources INCLUDE REGEX "_test\\.cpp$")
  set(bench_sources ${all_sources})
  list(FILTER bench_sources INCLUDE REGEX "_bench\\.cpp$")
  set(fuzz_sources ${all_sources})
  list(FILTER fuzz_sources INCLUDE REGEX "_fuzz\\.cpp$")

  if(lib_sources)
    add_library(${name} STATIC ${lib_sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_EXTERNAL})
    if(NOT ARG_NO_SHARED_PCH)
      target_precompile_headers(${name} REUSE_FROM xi_pch)
    endif()
  else()
    # A layer whose first units are still headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_EXTERNAL})
  endif()

  # The fixtures of the libraries this one uses, for its tests.
  set(supports)
  foreach(dep ${ARG_DEPENDS} ${ARG_TEST_DEPENDS})
    if(TARGET ${dep}_testsupport)
      list(APPEND supports ${dep}_testsupport)
    endif()
  endforeach()
  if(support_sources)
    add_library(${name}_testsupport STATIC ${support_sources})
    target_link_libraries(${name}_testsupport PUBLIC ${name} ${ARG_TEST_DEPENDS} ${supports} GTest::gtest GTest::gmock)
    if(NOT ARG_NO_SHARED_PCH)
      target_precompile_headers(${name}_testsupport REUSE_FROM xi_pch)
    endif()
    list(APPEND supports ${name}_testsupport)
  endif()

  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPENDS} ${supports} GTest::gtest
                                                GTest::gtest_main GTest::gmock)
    if(NOT ARG_NO_SHARED_PCH)
      target_precompile_headers(${name}_tests REUSE_FROM xi_pch_tests)
    endif()
    xi_discover_tests(${name}_tests)
  endif()

  if(XI_BENCHMARKS)
    foreach(src ${bench_sources})
      get_filename_component(bench_name "${src}" NAME_WE)
      add_executable(${bench_name} "${src}")
      target_link_libraries(${bench_name} PRIVATE ${name} ${ARG_TEST_DEPENDS} benchmark::benchmark)
    endforeach()
  endif()

  if(XI_FUZZ)
    foreach(src ${fuzz_sources})
      get_filename_component(fuzz_name "${src}" NAME_WE)
      add_executable(${fuzz_name} "${src}")
      target_link_libraries(${fuzz_name} PRIVATE ${name} ${ARG_TEST_DEPENDS})
      target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
    endforeach()
  endif()
endfunction()

# Each test of a GoogleTest program becomes its own ctest entry, listed when
# ctest starts (so nothing runs the program at build time).
function(xi_discover_tests target)
  set(sortie "${CMAKE_CURRENT_BINARY_DIR}/${target}_entrees.cmake")
  set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${target}_inclusion.cmake")
  file(GENERATE OUTPUT "${inclusion}" CONTENT
"set(XI_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(XI_OUTPUT [==[${sortie}]==])
set(XI_TIMEOUT ${XI_TEST_TIMEOUT})
set(XI_ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen]==])
set(XI_LABEL [==[${target}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/XiDiscoverTests.cmake]==])
include([==[${sortie}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusion}")
endfunction()
