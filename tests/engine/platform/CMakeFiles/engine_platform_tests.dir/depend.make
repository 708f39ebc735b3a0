# Empty dependencies file for engine_platform_tests.
# This may be replaced when dependencies are built.
