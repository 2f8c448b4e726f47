#!/usr/bin/env bash
# Sets a Debian 12 machine up for Myrmica: installs the Debian packages the given CMake presets
# need (only those missing, with sudo when not run as root), then configures and builds them.
#
# Usage: tools/setup.sh PRESET...          e.g. tools/setup.sh play   or   tools/setup.sh debug sanitize
#        tools/setup.sh --packages GROUP... only install a group: play, test, fuzz, shots, lint
#
# Presets and what they need: play (the game alone) needs the play group; debug, sanitize and
# release (which build the tests and benchmarks) add the test group; fuzz adds the fuzz group,
# tidy the test and lint groups (lint also serves tools/format-check.sh).
# The shots group (a virtual screen, xdotool, ImageMagick) is for tools/screenshot.sh and
# tools/click.sh. The full output of every step goes to build/setup.log; the screen gets one
# line per step. MYRMICA_JOBS sets the number of parallel compile jobs (default: all cores);
# MYRMICA_SKIP_PACKAGES=1 skips the package step (another distribution, packages installed by hand).
set -euo pipefail
cd "$(dirname "$0")/.."

# What playing needs: the compiler, the libraries, the fonts, the certificates for https.
play_packages=(
  build-essential cmake ninja-build pkg-config ca-certificates help2man
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei
  libsimdjson-dev rapidjson-dev libfmt-dev libcurl4-openssl-dev
)
# What the test suite and the benchmarks need besides (file for CPack's .deb, clang-format for
# the test that the tree keeps its layout).
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev appstream file clang-format)
# The fuzzers need clang and its fuzzing runtime.
fuzz_packages=(clang libclang-rt-14-dev)
# The tidy preset and tools/format-check.sh.
lint_packages=(clang clang-format clang-tidy)
# Screenshots and window tests in a virtual X server.
shots_packages=(xvfb xauth xdotool imagemagick)

mkdir -p build
log=build/setup.log
: >"$log"
tty=0
[ -t 1 ] && tty=1

fail() {
  [ "$tty" -eq 1 ] && printf '\n'
  printf 'setup: %s\n' "$*" >&2
  exit 1
}
# A step's line; `progress` rewrites its end while the step runs (on a terminal only).
step_text=""
step() {
  step_text="$1"
  if [ "$tty" -eq 1 ]; then printf '%s' "$step_text"; else printf '%s\n' "$step_text"; fi
}
progress() { [ "$tty" -eq 1 ] && printf '\r\033[K%s  %s' "$step_text" "$1"; return 0; }
done_step() {
  if [ "$tty" -eq 1 ]; then printf '\r\033[K%s  %s\n' "$step_text" "${1:-done}"; else printf '  %s\n' "${1:-done}"; fi
}
# Runs a command in the background with its output in the log, calling `$2` on its output
# every half second for the progress text. Returns the command's status.
watch_run() {
  local reporter=$1 part
  shift
  part=$(mktemp)
  "$@" >"$part" 2>&1 &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    progress "$("$reporter" "$part")"
    sleep 0.5
  done
  local status=0
  wait "$pid" || status=$?
  cat "$part" >>"$log"
  last_output=$(tail -n 25 "$part")
  rm -f "$part"
  return "$status"
}
apt_progress() {
  local total got setup
  total=$(grep -oE '^[0-9]+ newly installed' "$1" | grep -oE '^[0-9]+' || true)
  [ -n "$total" ] || { echo "preparing"; return; }
  got=$(grep -c '^Get:' "$1" || true)
  setup=$(grep -c '^Setting up ' "$1" || true)
  if [ "$setup" -gt 0 ]; then echo "setting up $setup/$total"; else echo "downloading $got/$total"; fi
}
build_progress() {
  local line
  line=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$1" | tail -n 1 || true)
  echo "${line:-starting}"
}
no_progress() { echo ""; }

# --- What is wanted ------------------------------------------------------------------------
groups=()
presets=()
if [ "${1:-}" = "--packages" ]; then
  shift
  [ $# -gt 0 ] || fail "--packages needs a group: play, test, fuzz, shots or lint"
  groups=("$@")
else
  [ $# -gt 0 ] || fail "give the presets to build, e.g. tools/setup.sh play (see the top of tools/setup.sh)"
  presets=("$@")
  for preset in "${presets[@]}"; do
    case "$preset" in
      play) groups+=(play) ;;
      debug | sanitize | release) groups+=(play test) ;;
      fuzz) groups+=(play fuzz) ;;
      tidy) groups+=(play test lint) ;;
      *) fail "unknown preset '$preset' (play, debug, sanitize, release, tidy or fuzz)" ;;
    esac
  done
fi
wanted=()
for group in "${groups[@]}"; do
  case "$group" in
    play) wanted+=("${play_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    fuzz) wanted+=("${fuzz_packages[@]}") ;;
    shots) wanted+=("${shots_packages[@]}") ;;
    lint) wanted+=("${lint_packages[@]}") ;;
    *) fail "unknown package group '$group' (play, test, fuzz, shots or lint)" ;;
  esac
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)

# --- Packages ------------------------------------------------------------------------------
install_packages() {
  step "Packages"
  if [ "${MYRMICA_SKIP_PACKAGES:-0}" = 1 ]; then
    done_step "skipped (MYRMICA_SKIP_PACKAGES=1)"
    return
  fi
  local missing=("${wanted[@]}")
  if command -v dpkg-query >/dev/null; then
    mapfile -t missing < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null |
      awk '$NF == "installed" { print $1 }' | sort -u | comm -13 - <(printf '%s\n' "${wanted[@]}"))
  fi
  if [ ${#missing[@]} -eq 0 ]; then
    done_step "all ${#wanted[@]} present"
    return
  fi
  local id="" version="" name="this system"
  if [ -r /etc/os-release ]; then
    id=$(. /etc/os-release && echo "${ID:-}")
    version=$(. /etc/os-release && echo "${VERSION_ID:-}")
    name=$(. /etc/os-release && echo "${PRETTY_NAME:-$id}")
  fi
  if [ "$id" != debian ] || [ "$version" != 12 ]; then
    fail "this set-up installs packages on Debian 12 only, and this is $name. Install these (or your system's equivalents) yourself, then run again with MYRMICA_SKIP_PACKAGES=1: ${missing[*]}"
  fi
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
      fail "installing ${#missing[@]} packages needs root, and sudo is not installed. Run this as root, or as root install sudo and add yourself to its group (apt-get install sudo && adduser $(id -un) sudo, then log in again)."
    if ! sudo -n true 2>/dev/null; then
      (: </dev/tty) 2>/dev/null ||
        fail "sudo needs the password of $(id -un) to install ${#missing[@]} packages, and there is no terminal to ask on. Run this from a terminal, or as root."
      [ "$tty" -eq 1 ] && printf '\n'
      sudo -v -p "sudo needs the password of %u to install ${#missing[@]} packages: " 2>>"$log" ||
        fail "sudo would not let $(id -un) install packages. Ask an administrator to add you to the sudo group, or run this as root."
    fi
    sudo_cmd=(sudo)
    step "Packages"
  fi
  local apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0)
  progress "reading the package lists"
  if ! watch_run no_progress "${apt[@]}" update; then
    grep -q "Could not get lock" <<<"$last_output" &&
      fail "another package manager is running; wait for it to finish, then run this again."
    fail "cannot reach the Debian package archive (apt-get update failed, see $log). Check the network connection or proxy, then run this again."
  fi
  grep -qE "^(W|E): (Failed to fetch|Some index files failed)" <<<"$last_output" &&
    fail "cannot reach the Debian package archive (see $log). Check the network connection or proxy, then run this again."
  if ! watch_run apt_progress "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
    grep -qE "Temporary failure resolving|Could not connect|Failed to fetch|Unable to fetch" <<<"$last_output" &&
      fail "cannot reach the Debian package archive while downloading (see $log). Check the network connection or proxy, then run this again."
    grep -q "Could not get lock" <<<"$last_output" &&
      fail "another package manager is running; wait for it to finish, then run this again."
    fail "the packages could not be installed (see the end of $log): apt-get install ${missing[*]}"
  fi
  done_step "installed ${#missing[@]}"
}

# --- Configure and build -------------------------------------------------------------------
jobs=${MYRMICA_JOBS:-$(nproc 2>/dev/null || echo 2)}
build_preset() {
  local preset=$1 dir=build/$1
  step "Configure $preset"
  # A configured build folder re-configures itself when a CMakeLists.txt changes.
  if [ -f "$dir/CMakeCache.txt" ] && [ "$dir/CMakeCache.txt" -nt CMakePresets.json ]; then
    done_step "already done"
  else
    watch_run no_progress cmake --preset "$preset" ||
      { printf '%s\n' "$last_output" >&2; fail "configuring $preset failed (the messages above, all of them in $log)."; }
    done_step
  fi
  step "Build $preset"
  local started=$SECONDS
  watch_run build_progress cmake --build --preset "$preset" -j "$jobs" ||
    { [ "$tty" -eq 1 ] && printf '\n'; grep -E "error|Error" <<<"$last_output" | head -n 15 >&2 || true
      fail "building $preset failed (the first errors above, everything in $log)."; }
  done_step "done in $((SECONDS - started)) s"
}

install_packages
for preset in "${presets[@]}"; do build_preset "$preset"; done
