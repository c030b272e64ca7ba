# SPDX-License-Identifier: MIT
# The build's options, and the compiler settings that come with them.
include(CMakeDependentOption)
include(FeatureSummary)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
add_compile_options(-Wall -Wextra -Wpedantic)

# Playing the game needs neither the tests nor the benchmark, nor what they
# are built with. The benchmark measures the Qt window, which the WebAssembly
# build has not.
option(BUILD_TESTING "Build the tests" ON)
cmake_dependent_option(KELVARA_BENCHMARK "Build the benchmark programs" ${BUILD_TESTING} "NOT EMSCRIPTEN" OFF)
add_feature_info(tests BUILD_TESTING "the tests, run by ctest; needs GoogleTest and Qt's test library")
add_feature_info(benchmark KELVARA_BENCHMARK "the benchmark programs; needs Google Benchmark and Qt's test library")

# The first report of either sanitizer ends the program that made it, so a
# test with one fails. The standard library's own checks come too: a pop or
# an index past a container's end aborts there, where the sanitizers may see
# nothing.
option(KELVARA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
add_feature_info(sanitizers KELVARA_SANITIZE "every program built with AddressSanitizer and UndefinedBehaviorSanitizer")
if(KELVARA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer comes with clang only. Everything is compiled with the coverage
# marks that steer the fuzzing, and with both sanitizers.
option(KELVARA_FUZZ "Build the caption unscrambler's fuzzer (needs clang)" OFF)
add_feature_info(fuzzer KELVARA_FUZZ "the caption unscrambler's fuzzer; needs clang")
if(KELVARA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KELVARA_FUZZ needs clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
