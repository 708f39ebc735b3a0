# CMake generated Testfile for 
# Source directory: /work/coresrc/tests/engine/platform
# Build directory: /work/coresrc/tests/engine/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/coresrc/tests/engine/platform/engine_platform_tests[1]_include.cmake")
