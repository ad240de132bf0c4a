# Helpers for the test, benchmark and fuzzer programs. Without BUILD_TESTING
# there are neither tests nor benchmarks, and GoogleTest is not needed.
if(BUILD_TESTING)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# penv_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS label] [SOUND])
# (one label: the discovered tests take a single value)
# One GoogleTest program; every TEST in it becomes its own CTest case. Its
# golden images are in golden/ beside the CMakeLists.txt that declares it.
# Only a program marked SOUND links the real audio output and voice (SDL2
# audio, libespeak-ng); the others play nothing, as the script driver, and
# start without loading them (every test case is a process of its own).
function(penv_test name)
  cmake_parse_arguments(T "SOUND" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/golden_directory.cpp)
  if(NOT T_SOUND)
    set_target_properties(${name} PROPERTIES PENV_SILENT ON)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PENV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PENV_APP_DIR="${PENV_APP_DIR}"
                                             PENV_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS "${T_LABELS}")
  # Tests labelled "threads" exercise code that runs on more than one thread;
  # the ThreadSanitizer build builds and runs just these (`make tsan`).
  if("threads" IN_LIST T_LABELS)
    if(NOT TARGET threaded_tests)
      add_custom_target(threaded_tests)
    endif()
    add_dependencies(threaded_tests ${name})
  endif()
endfunction()

# penv_bench(NAME SOURCES ... LIBS ... [DEPENDS target ...]): a Google
# Benchmark program, run by `make bench`, built after the DEPENDS targets
# (program files it reads). Nothing is made with PENV_BENCH=OFF.
function(penv_bench name)
  if(NOT PENV_BENCH OR NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_definitions(${name} PRIVATE PENV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PENV_APP_DIR="${PENV_APP_DIR}")
  if(B_DEPENDS)
    add_dependencies(${name} ${B_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY PENV_BENCHMARKS ${name})
endfunction()

# penv_fuzzer(NAME SOURCES ... LIBS ...): a libFuzzer target, built only with
# PENV_FUZZ=ON and clang; `make fuzz` runs each for a fixed time.
function(penv_fuzzer name)
  if(NOT PENV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
endfunction()
