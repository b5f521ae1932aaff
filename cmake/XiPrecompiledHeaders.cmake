# The headers nearly every unit includes, compiled once and shared by every
# library (xi_pch) and every test program (xi_pch_tests).
set(xi_pch_headers
    <algorithm> <cstdint> <cstring> <functional> <initializer_list> <map> <memory> <span> <string>
    <string_view> <type_traits> <unordered_map> <utility> <vector>
    "${PROJECT_SOURCE_DIR}/foundation/runtime/Types.h"
    "${PROJECT_SOURCE_DIR}/foundation/runtime/Exceptions.h"
    "${PROJECT_SOURCE_DIR}/foundation/runtime/ChaineRessource.h"
    "${PROJECT_SOURCE_DIR}/foundation/runtime/Format.h"
    "${PROJECT_SOURCE_DIR}/foundation/runtime/ObjetInterfacable.h")

file(WRITE "${PROJECT_BINARY_DIR}/xi_pch.cpp" "")
add_library(xi_pch STATIC "${PROJECT_BINARY_DIR}/xi_pch.cpp")
target_include_directories(xi_pch PRIVATE "${PROJECT_SOURCE_DIR}")
target_precompile_headers(xi_pch PRIVATE ${xi_pch_headers})

# An executable, so that it is compiled as the test programs are (-fPIE).
add_executable(xi_pch_tests "${PROJECT_BINARY_DIR}/xi_pch.cpp")
target_include_directories(xi_pch_tests PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(xi_pch_tests PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
target_precompile_headers(xi_pch_tests PRIVATE ${xi_pch_headers} <gtest/gtest.h> <gmock/gmock.h>)
