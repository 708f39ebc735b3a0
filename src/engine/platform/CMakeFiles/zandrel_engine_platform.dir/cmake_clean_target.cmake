file(REMOVE_RECURSE
  "libzandrel_engine_platform.a"
)
