# Helpers shared by every folder of the tree.

# ostrel_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per folder, registered with CTest. Test programs run from the
# build's tests/ folder with the source folder's testdata/ reachable through OSTREL_TESTDATA.
function(ostrel_test name)
  if(NOT OSTREL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testsupport)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OSTREL_ROOT}/tests)
  target_compile_definitions(${name} PRIVATE
    OSTREL_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
    OSTREL_BUILD_ROOT="${OSTREL_ROOT}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${OSTREL_ROOT}/tests
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "OSTREL_TEST=1")
endfunction()

# ostrel_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(ostrel_benchmark name)
  if(NOT OSTREL_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OSTREL_ROOT}/bench)
endfunction()
