# One static library per top-level folder. Sources are the folder's *.cpp files;
# *_test.cpp files form the folder's test program, *_bench.cpp files its
# benchmarks and *_fuzz.cpp files its fuzz programs (with XI_FUZZ), so adding a
# unit never means editing a build file.
function(xi_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(lib_sources ${all_sources})
  list(FILTER lib_sources EXCLUDE REGEX "_(test|bench|fuzz)\\.cpp$")
  set(test_sources ${all_sources})
  list(FILTER test_sources INCLUDE REGEX "_test\\.cpp$")
  set(bench_sources ${all_sources})
  list(FILTER bench_sources INCLUDE REGEX "_bench\\.cpp$")
  set(fuzz_sources ${all_sources})
  list(FILTER fuzz_sources INCLUDE REGEX "_fuzz\\.cpp$")

  if(lib_sources)
    add_library(${name} STATIC ${lib_sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    # A layer whose first units are still headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()

  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
    # One test process per library: thousands of tests each in its own
    # sanitised process would cost more in start-up than in testing.
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()

  if(XI_BENCHMARKS)
    foreach(src ${bench_sources})
      get_filename_component(bench_name "${src}" NAME_WE)
      add_executable(${bench_name} "${src}")
      target_link_libraries(${bench_name} PRIVATE ${name} benchmark::benchmark)
    endforeach()
  endif()

  if(XI_FUZZ)
    foreach(src ${fuzz_sources})
      get_filename_component(fuzz_name "${src}" NAME_WE)
      add_executable(${fuzz_name} "${src}")
      target_link_libraries(${fuzz_name} PRIVATE ${name})
      target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
    endforeach()
  endif()
endfunction()
