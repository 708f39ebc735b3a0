# CMake generated Testfile for 
# Source directory: /work/coresrc/src/engine/platform
# Build directory: /work/coresrc/src/engine/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
