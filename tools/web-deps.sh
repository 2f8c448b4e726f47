#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType, HarfBuzz, SDL2,
# SDL2_ttf, SDL2_image, SDL2_mixer, fmt, RapidJSON) for WebAssembly from Debian's own source packages, and
# caches them. Prints the install prefix on its last line; the `web` preset finds them there.
#
# The sources come from the Debian archive this machine already uses (its deb-src twin, kept in
# a private apt folder inside the cache: the machine's apt setup is left alone). Each library
# is built once per pinned version; a second run only checks the stamps.
#
# Cache: $MYRMICA_WEB_DEPS, else $XDG_CACHE_HOME/myrmica/web-deps (~/.cache/myrmica/web-deps).
# Usage: tools/web-deps.sh [--print-prefix]   (--print-prefix: say where, build nothing)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

cache="${MYRMICA_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/myrmica/web-deps}"
prefix="$cache/prefix"
if [ "${1:-}" = "--print-prefix" ]; then
  echo "$prefix"
  exit 0
fi

# Source package and the upstream version we build; the newest Debian revision of that
# version is taken (security updates keep their upstream version).
declare -A pin=(
  [zlib]=1.2.13
  [libpng1.6]=1.6.39
  [freetype]=2.12.1
  [harfbuzz]=6.0.0
  [libsdl2]=2.26.5
  [libsdl2-ttf]=2.20.1
  [libsdl2-image]=2.6.3
  [libsdl2-mixer]=2.6.2
  [fmtlib]=9.1.0
  [rapidjson]=1.1.0
)

# The browser build needs the fonts it cuts down and the tool that cuts them, too.
need=(emscripten dpkg-dev cmake ninja-build python3 python3-fonttools fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export NODE_PATH=/usr/share/nodejs

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
emcc_version=$(emcc --version | head -1)
mkdir -p "$cache/src" "$prefix"

# A private apt folder with deb-src lines for the archives the machine's own lists name.
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
prepare_apt() {
  [ -f "$apt_dir/lists/.updated" ] && return
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  python3 - "$apt_dir/sources.list" <<'EOF'
import glob, re, sys
lines = set()
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        m = re.match(r"\s*deb\s+(\[[^]]*\]\s+)?(\S*debian\S*)\s+(\S+)\s+(.*)", line)
        if m:
            lines.add(f"deb-src {m.group(2)} {m.group(3)} {m.group(4).strip()}")
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(path).read().split("\n\n"):
        fields = {}
        for line in stanza.splitlines():
            if ":" in line and not line.lstrip().startswith("#"):
                key, value = line.split(":", 1)
                fields[key.strip()] = value.strip()
        if "deb" not in fields.get("Types", "").split() or "debian" not in fields.get("URIs", ""):
            continue
        for uri in fields["URIs"].split():
            for suite in fields.get("Suites", "").split():
                lines.add(f"deb-src {uri} {suite} {fields.get('Components', 'main')}")
if not lines:
    sys.exit("No Debian archive found in /etc/apt")
open(sys.argv[1], "w").write("\n".join(sorted(lines)) + "\n")
EOF
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_dir/lists/.updated"
}

# Unpacks source package $1 at upstream version $2 into $cache/src; prints its folder.
fetch() {
  local package=$1 upstream=$2 version folder
  if [ -f "$cache/src/.$package.fetched" ] && [ -d "$(cat "$cache/src/.$package.fetched")" ]; then
    cat "$cache/src/.$package.fetched"
    return
  fi
  prepare_apt
  # Newest first; an archive may list a revision whose files it no longer serves.
  for version in $(apt-cache "${apt_opts[@]}" showsrc "$package" | awk '/^Version:/ {print $2}' |
                   grep -E "^([0-9]+:)?${upstream//./\\.}[+.~-]" | sort -Vr | uniq); do
    echo "web-deps: fetching $package $version" >&2
    if (cd "$cache/src" && apt-get "${apt_opts[@]}" source -qq "$package=$version" >/dev/null 2>&1); then
      folder=$(find "$cache/src" -maxdepth 1 -type d -name "${package}-${upstream}*" | head -1)
      echo "$folder" >"$cache/src/.$package.fetched"
      echo "$folder"
      return
    fi
  done
  echo "web-deps: no source of $package $upstream can be fetched from the Debian archive; update the pins" >&2
  exit 1
}

# Configures, builds and installs source package $1 with CMake options "${@:3}".
build_cmake() {
  local package=$1 upstream=$2 stamp="$prefix/.stamp-$1"
  shift 2
  local want="$upstream $emcc_version $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return; fi
  local source
  source=$(fetch "$package" "$upstream")
  echo "web-deps: building $package $upstream" >&2
  rm -rf "$cache/build/$package"
  emcmake cmake -S "$source" -B "$cache/build/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$package.log" 2>&1 ||
    { tail -30 "$cache/build-$package.log" >&2; exit 1; }
  cmake --build "$cache/build/$package" -j "$jobs" >>"$cache/build-$package.log" 2>&1 &&
    cmake --install "$cache/build/$package" >>"$cache/build-$package.log" 2>&1 ||
    { tail -30 "$cache/build-$package.log" >&2; exit 1; }
  echo "$want" >"$stamp"
}

# zlib's CMake file wants the Windows resources Debian leaves out; its own configure does fine.
build_zlib() {
  local stamp="$prefix/.stamp-zlib" want="${pin[zlib]} $emcc_version"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return; fi
  local source
  source=$(fetch zlib "${pin[zlib]}")
  echo "web-deps: building zlib ${pin[zlib]}" >&2
  rm -rf "$cache/build/zlib" && mkdir -p "$cache/build" && cp -r "$source" "$cache/build/zlib"
  (cd "$cache/build/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
   emmake make install) >"$cache/build-zlib.log" 2>&1 || { tail -30 "$cache/build-zlib.log" >&2; exit 1; }
  echo "$want" >"$stamp"
}

build_zlib
build_cmake libpng1.6 "${pin[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
build_cmake freetype "${pin[freetype]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
build_cmake harfbuzz "${pin[harfbuzz]}" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
build_cmake libsdl2 "${pin[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_cmake libsdl2-ttf "${pin[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build_cmake libsdl2-image "${pin[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
build_cmake libsdl2-mixer "${pin[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
build_cmake fmtlib "${pin[fmtlib]}" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
build_cmake rapidjson "${pin[rapidjson]}" -DRAPIDJSON_BUILD_TESTS=OFF -DRAPIDJSON_BUILD_EXAMPLES=OFF -DRAPIDJSON_BUILD_DOC=OFF

echo "$prefix"
