# Sourced by scripts/web, scripts/test-web and scripts/bench-web: the Emscripten toolchain and
# the folders of the browser build. Everything built for the browser outside the checkout lives
# in one cache folder, so fresh clones reuse it and `git clean` never costs a rebuild.
web_cache="${ZANDREL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zandrel-web}"
web_prefix="$web_cache/prefix"   # include/ and lib/ of the libraries built for wasm
web_jobs="${ZANDREL_JOBS:-8}"

web_sudo=()
if [ "$(id -u)" -ne 0 ]; then web_sudo=(sudo); fi

web_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${web_sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    "${web_sudo[@]}" apt-get update -q
    "${web_sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# Debian's emscripten ships a frozen, read-only cache of prebuilt system libraries; a writable
# copy with its own configuration lets it add the few it builds on demand.
web_toolchain() {
  web_install_packages emscripten node-acorn cmake ninja-build make perl tcl python3 \
    nlohmann-json3-dev libglm-dev gzip
  local config="$web_cache/emscripten/config"
  if [ ! -f "$config" ]; then
    mkdir -p "$web_cache/emscripten"
    rm -rf "$web_cache/emscripten/cache.tmp" "$web_cache/emscripten/cache"
    cp -a /usr/share/emscripten/cache "$web_cache/emscripten/cache.tmp"
    mv "$web_cache/emscripten/cache.tmp" "$web_cache/emscripten/cache"
    sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten > "$config.tmp"
    printf "\nCACHE = '%s'\n" "$web_cache/emscripten/cache" >> "$config.tmp"
    mv "$config.tmp" "$config"
  fi
  export EM_CONFIG="$config"
  export NODE_PATH=/usr/share/nodejs
  # ccache is not in the way of emcc's own caching and keeps rebuilds of the game quick.
  unset EMCC_CFLAGS
}
