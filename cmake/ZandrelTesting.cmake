# zandrel_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per test folder; each case shows up in CTest on its own.
function(zandrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # The environment is set from inside each executable: the properties of discovered tests
  # keep only the first entry of a list.
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main zandrel_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE ZANDREL_TEST_ASSETS="${ZANDREL_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
