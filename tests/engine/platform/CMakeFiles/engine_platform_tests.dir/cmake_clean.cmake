file(REMOVE_RECURSE
  "CMakeFiles/engine_platform_tests.dir/ApplicationTest.cpp.o"
  "CMakeFiles/engine_platform_tests.dir/ApplicationTest.cpp.o.d"
  "CMakeFiles/engine_platform_tests.dir/CipherTest.cpp.o"
  "CMakeFiles/engine_platform_tests.dir/CipherTest.cpp.o.d"
  "CMakeFiles/engine_platform_tests.dir/KeyValueStoreCrashTest.cpp.o"
  "CMakeFiles/engine_platform_tests.dir/KeyValueStoreCrashTest.cpp.o.d"
  "CMakeFiles/engine_platform_tests.dir/KeyValueStoreTest.cpp.o"
  "CMakeFiles/engine_platform_tests.dir/KeyValueStoreTest.cpp.o.d"
  "engine_platform_tests"
  "engine_platform_tests.pdb"
  "engine_platform_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/engine_platform_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
