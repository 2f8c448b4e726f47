#!/usr/bin/env bash
# Builds and runs the whole test suite: the debug build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh debug sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== tests (debug)"
ctest --preset debug
echo "== tests (address and undefined-behaviour sanitizers)"
ctest --preset sanitize
