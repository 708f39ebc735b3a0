
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/coresrc/tests/engine/platform/ApplicationTest.cpp" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/ApplicationTest.cpp.o" "gcc" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/ApplicationTest.cpp.o.d"
  "/work/coresrc/tests/engine/platform/CipherTest.cpp" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/CipherTest.cpp.o" "gcc" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/CipherTest.cpp.o.d"
  "/work/coresrc/tests/engine/platform/KeyValueStoreCrashTest.cpp" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/KeyValueStoreCrashTest.cpp.o" "gcc" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/KeyValueStoreCrashTest.cpp.o.d"
  "/work/coresrc/tests/engine/platform/KeyValueStoreTest.cpp" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/KeyValueStoreTest.cpp.o" "gcc" "tests/engine/platform/CMakeFiles/engine_platform_tests.dir/KeyValueStoreTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/coresrc/src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/DependInfo.cmake"
  "/work/coresrc/CMakeFiles/zandrel_engine_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
