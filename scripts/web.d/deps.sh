# Sourced by scripts/web: builds each library once for wasm into $web_prefix. A stamp per
# library marks a finished build, so an interrupted one starts over and a finished one is kept.
web_build_dir="$web_cache/build"
web_opt_flags="-Oz"

web_stamp() { echo "$web_prefix/.built-$1"; }

web_cmake_lib() {
  local name="$1" source="$2"; shift 2
  emcmake cmake -S "$source" -B "$web_build_dir/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$web_prefix" \
    -DCMAKE_PREFIX_PATH="$web_prefix" -DCMAKE_FIND_ROOT_PATH="$web_prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$web_build_dir/$name.configure.log" 2>&1 \
    || { tail -n 40 "$web_build_dir/$name.configure.log"; return 1; }
  cmake --build "$web_build_dir/$name" -j"$web_jobs" > "$web_build_dir/$name.build.log" 2>&1 \
    || { tail -n 40 "$web_build_dir/$name.build.log"; return 1; }
  cmake --install "$web_build_dir/$name" > /dev/null
}

web_build_sdl2() {
  [ -f "$(web_stamp sdl2)" ] && return 0
  web_fetch_source libsdl2/bookworm || return 1
  web_unpack libsdl2 "$web_build_dir/src/sdl2" || return 1
  web_cmake_lib sdl2 "$web_build_dir/src/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF || return 1
  touch "$(web_stamp sdl2)"
}

web_build_sdl2_image() {
  [ -f "$(web_stamp sdl2_image)" ] && return 0
  web_fetch_source libsdl2-image/bookworm || return 1
  web_unpack libsdl2-image "$web_build_dir/src/sdl2_image" || return 1
  web_cmake_lib sdl2_image "$web_build_dir/src/sdl2_image" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2_DIR="$web_prefix/lib/cmake/SDL2" || return 1
  touch "$(web_stamp sdl2_image)"
}

web_build_freetype() {
  [ -f "$(web_stamp freetype)" ] && return 0
  web_fetch_source freetype/bookworm || return 1
  web_unpack freetype "$web_build_dir/src/freetype" || return 1
  web_cmake_lib freetype "$web_build_dir/src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  touch "$(web_stamp freetype)"
}

web_build_sdl2_ttf() {
  [ -f "$(web_stamp sdl2_ttf)" ] && return 0
  web_fetch_source libsdl2-ttf/bookworm || return 1
  web_unpack libsdl2-ttf "$web_build_dir/src/sdl2_ttf" || return 1
  web_cmake_lib sdl2_ttf "$web_build_dir/src/sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$web_prefix/lib/cmake/SDL2" \
    -DFREETYPE_LIBRARY="$web_prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$web_prefix/include/freetype2" || return 1
  touch "$(web_stamp sdl2_ttf)"
}

web_build_sdl2_mixer() {
  [ -f "$(web_stamp sdl2_mixer)" ] && return 0
  web_fetch_source libsdl2-mixer/bookworm || return 1
  web_unpack libsdl2-mixer "$web_build_dir/src/sdl2_mixer" || return 1
  # The game's sounds are WAV files: every other decoder stays out of the download.
  web_cmake_lib sdl2_mixer "$web_build_dir/src/sdl2_mixer" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$web_prefix/lib/cmake/SDL2" || return 1
  touch "$(web_stamp sdl2_mixer)"
}

web_build_bullet() {
  [ -f "$(web_stamp bullet)" ] && return 0
  web_fetch_source bullet/bookworm || return 1
  web_unpack bullet "$web_build_dir/src/bullet" || return 1
  web_cmake_lib bullet "$web_build_dir/src/bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET3=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON \
    -DUSE_DOUBLE_PRECISION=OFF || return 1
  touch "$(web_stamp bullet)"
}

web_build_recast() {
  [ -f "$(web_stamp recast)" ] && return 0
  web_fetch_source recastnavigation/unstable || return 1
  web_unpack recastnavigation "$web_build_dir/src/recast" || return 1
  web_cmake_lib recast "$web_build_dir/src/recast" -DRECASTNAVIGATION_DEMO=OFF \
    -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF || return 1
  touch "$(web_stamp recast)"
}

web_build_sqlite() {
  [ -f "$(web_stamp sqlite)" ] && return 0
  web_fetch_source sqlite3/bookworm || return 1
  web_unpack sqlite3 "$web_build_dir/src/sqlite" || return 1
  local dir="$web_build_dir/src/sqlite"
  # The amalgamation is made by the source's own host build (it needs tclsh).
  if [ ! -f "$dir/sqlite3.c" ]; then
    (cd "$dir" && ./configure > "$web_build_dir/sqlite.configure.log" 2>&1 \
      && make -j"$web_jobs" sqlite3.c > "$web_build_dir/sqlite.build.log" 2>&1) \
      || { tail -n 40 "$web_build_dir/sqlite.build.log"; return 1; }
  fi
  mkdir -p "$web_build_dir/sqlite" "$web_prefix/lib" "$web_prefix/include"
  emcc -Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$dir/sqlite3.c" -o "$web_build_dir/sqlite/sqlite3.o" || return 1
  rm -f "$web_prefix/lib/libsqlite3.a"
  emar rcs "$web_prefix/lib/libsqlite3.a" "$web_build_dir/sqlite/sqlite3.o" || return 1
  cp "$dir/sqlite3.h" "$dir/sqlite3ext.h" "$web_prefix/include/"
  touch "$(web_stamp sqlite)"
}

web_build_openssl() {
  [ -f "$(web_stamp openssl)" ] && return 0
  web_fetch_source openssl/bookworm || return 1
  web_unpack openssl "$web_build_dir/src/openssl" || return 1
  local dir="$web_build_dir/src/openssl"
  (cd "$dir" \
    && CC=emcc AR=emar RANLIB=emranlib perl Configure linux-generic32 no-asm no-threads no-shared \
      no-dso no-engine no-afalgeng no-tests no-ui-console -Oz \
      --prefix="$web_prefix" --libdir=lib > "$web_build_dir/openssl.configure.log" 2>&1 \
    && make -j"$web_jobs" build_libs > "$web_build_dir/openssl.build.log" 2>&1) \
    || { tail -n 40 "$web_build_dir"/openssl.*.log; return 1; }
  mkdir -p "$web_prefix/lib" "$web_prefix/include"
  cp "$dir/libcrypto.a" "$dir/libssl.a" "$web_prefix/lib/"
  rm -rf "$web_prefix/include/openssl"
  cp -r "$dir/include/openssl" "$web_prefix/include/"
  touch "$(web_stamp openssl)"
}

# SDL2's configure alone takes minutes (each check links with emcc), so it runs beside the
# libraries that do not need it; the SDL add-ons wait for it.
web_build_deps() {
  mkdir -p "$web_build_dir" "$web_prefix"
  local sdl_pid="" failed=0
  if [ ! -f "$(web_stamp sdl2)" ]; then
    echo "web: building SDL2 for wasm (several minutes the first time)"
    web_build_sdl2 & sdl_pid=$!
  fi
  for lib in freetype bullet recast sqlite openssl; do
    [ -f "$(web_stamp $lib)" ] || echo "web: building $lib for wasm"
    "web_build_$lib" || failed=1
  done
  if [ -n "$sdl_pid" ]; then wait "$sdl_pid" || failed=1; fi
  [ "$failed" -eq 0 ] || { echo "web: a library failed to build (logs in $web_build_dir)" >&2; return 1; }
  for lib in sdl2_image sdl2_ttf sdl2_mixer; do
    [ -f "$(web_stamp $lib)" ] || echo "web: building $lib for wasm"
    "web_build_$lib" || return 1
  done
  # The header-only libraries come from Debian's own packages; linking their folders alone
  # keeps the host's C headers out of the wasm build.
  ln -sfn /usr/include/nlohmann "$web_prefix/include/nlohmann"
  ln -sfn /usr/include/glm "$web_prefix/include/glm"
}
