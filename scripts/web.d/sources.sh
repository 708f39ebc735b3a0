# Sourced by scripts/web: fetches Debian's source packages of the libraries the browser build
# compiles, through a private apt configuration so the machine's own lists stay untouched.
web_apt_dir="$web_cache/apt"
web_src_dir="$web_cache/src"

web_apt() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$web_apt_dir/sources.list.d" \
    -o Dir::State::Lists="$web_apt_dir/lists" -o Dir::Cache="$web_apt_dir/cache" \
    -o APT::Sandbox::User=root "$@"
}

web_apt_lists() {
  [ -f "$web_apt_dir/lists.stamp" ] && return 0
  mkdir -p "$web_apt_dir/sources.list.d" "$web_apt_dir/lists/partial" "$web_apt_dir/cache/archives/partial"
  # Recast/Detour's source is only on the mirror for the unstable suite.
  cat > "$web_apt_dir/sources.list.d/zandrel-web.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm unstable
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  web_apt update
  touch "$web_apt_dir/lists.stamp"
}

# web_fetch_source PKG/SUITE: downloads the package's files into src/PKG once.
web_fetch_source() {
  local wanted="$1" pkg="${1%/*}"
  [ -f "$web_src_dir/$pkg/.fetched" ] && return 0
  web_apt_lists
  rm -rf "$web_src_dir/$pkg"
  mkdir -p "$web_src_dir/$pkg"
  # Lists kept from an earlier run may name a version the mirror has since replaced.
  if ! (cd "$web_src_dir/$pkg" && web_apt source --download-only "$wanted"); then
    rm -f "$web_apt_dir/lists.stamp"
    web_apt_lists
    (cd "$web_src_dir/$pkg" && web_apt source --download-only "$wanted") || return 1
  fi
  touch "$web_src_dir/$pkg/.fetched"
}

# web_unpack PKG DIR: the upstream tarball of PKG unpacked into DIR (Debian's own patches are
# about packaging, not the code we need).
web_unpack() {
  local pkg="$1" dir="$2" tarball
  [ -d "$dir" ] && return 0
  tarball=$(ls "$web_src_dir/$pkg"/*.orig.tar.* | grep -v 'orig-' | head -n1)
  rm -rf "$dir.tmp"
  mkdir -p "$dir.tmp"
  tar -xf "$tarball" -C "$dir.tmp" --strip-components=1
  mv "$dir.tmp" "$dir"
}
