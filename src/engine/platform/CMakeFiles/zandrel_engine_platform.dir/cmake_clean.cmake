file(REMOVE_RECURSE
  "CMakeFiles/zandrel_engine_platform.dir/Application.cpp.o"
  "CMakeFiles/zandrel_engine_platform.dir/Application.cpp.o.d"
  "CMakeFiles/zandrel_engine_platform.dir/Cipher.cpp.o"
  "CMakeFiles/zandrel_engine_platform.dir/Cipher.cpp.o.d"
  "CMakeFiles/zandrel_engine_platform.dir/KeyValueStore.cpp.o"
  "CMakeFiles/zandrel_engine_platform.dir/KeyValueStore.cpp.o.d"
  "CMakeFiles/zandrel_engine_platform.dir/StoreDatabase.cpp.o"
  "CMakeFiles/zandrel_engine_platform.dir/StoreDatabase.cpp.o.d"
  "libzandrel_engine_platform.a"
  "libzandrel_engine_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zandrel_engine_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
