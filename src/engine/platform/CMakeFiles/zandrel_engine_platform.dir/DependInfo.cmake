
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/coresrc/src/engine/platform/Application.cpp" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/Application.cpp.o" "gcc" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/Application.cpp.o.d"
  "/work/coresrc/src/engine/platform/Cipher.cpp" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/Cipher.cpp.o" "gcc" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/Cipher.cpp.o.d"
  "/work/coresrc/src/engine/platform/KeyValueStore.cpp" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/KeyValueStore.cpp.o" "gcc" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/KeyValueStore.cpp.o.d"
  "/work/coresrc/src/engine/platform/StoreDatabase.cpp" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/StoreDatabase.cpp.o" "gcc" "src/engine/platform/CMakeFiles/zandrel_engine_platform.dir/StoreDatabase.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/coresrc/CMakeFiles/zandrel_engine_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
