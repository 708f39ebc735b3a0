# The browser build: every library was built for wasm by scripts/web into ZANDREL_WEB_PREFIX
# (include/ and lib/) and is linked by the full path of its archive, since Emscripten's own
# ports would try to download. The targets carry the desktop's names so the engine's
# CMakeLists stay the same for both builds.
if(NOT ZANDREL_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DZANDREL_WEB_PREFIX=<libraries built for wasm> (scripts/web sets it)")
endif()
set(_web_lib ${ZANDREL_WEB_PREFIX}/lib)
set(_web_include ${ZANDREL_WEB_PREFIX}/include)

# libc++ 13 keeps coroutines under <experimental/coroutine>; a shim header stands in for <coroutine>.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-isystem${CMAKE_CURRENT_LIST_DIR}/web-include>
                    $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

function(zandrel_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    if(NOT EXISTS ${_web_lib}/lib${lib}.a)
      message(FATAL_ERROR "${_web_lib}/lib${lib}.a is missing: run scripts/web to build the libraries")
    endif()
    list(APPEND libs ${_web_lib}/lib${lib}.a)
  endforeach()
  set(includes ${_web_include})
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes ${_web_include}/${dir})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
                                           INTERFACE_INCLUDE_DIRECTORIES "${includes}")
  set_property(TARGET ${name} PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
endfunction()

zandrel_web_library(SQLite::SQLite3 LIBS sqlite3)
zandrel_web_library(OpenSSL::Crypto LIBS crypto)
zandrel_web_library(nlohmann_json::nlohmann_json)
zandrel_web_library(glm::glm)
zandrel_web_library(PkgConfig::SDL2 LIBS SDL2_ttf SDL2_image SDL2_mixer freetype SDL2 INCLUDES SDL2)
zandrel_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES bullet)
zandrel_web_library(recastnavigation LIBS DetourCrowd Detour Recast INCLUDES recastnavigation)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The game catches exceptions (malformed JSON in saved data and answers): keep them working.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The assets packed into the page; scripts/web hands in a staged copy with the browser's settings.
set(ZANDREL_WEB_ASSETS ${CMAKE_SOURCE_DIR}/assets CACHE PATH "assets folder packed into the page")
