# Empty dependencies file for zandrel_engine_platform.
# This may be replaced when dependencies are built.
