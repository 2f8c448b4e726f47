#!/usr/bin/env bash
# Builds the browser version of the game and serves it on http://127.0.0.1:PORT (8080) for a
# quick look; open that address in a browser (a phone on the same machine's network needs a
# server bound to another address: any static server can serve build/web/site).
# The WebAssembly libraries are built first, once (tools/web-deps.sh).
# Usage: tools/web.sh [--build-only] [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port=8080
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    *) port="$arg" ;;
  esac
done

prefix=$(bash tools/web-deps.sh | tail -1)
cmake --preset web -DMYRMICA_WEB_DEPS_PREFIX="$prefix" >/dev/null
cmake --build --preset web -j 4
site=build/web/site
echo "web: $site weighs $(du -cb "$site"/* | tail -1 | cut -f1 | awk '{printf "%.2f MiB", $1 / 1048576}'):"
ls -l "$site" | awk 'NR > 1 {printf "  %-12s %7.0f KiB\n", $9, $5 / 1024}'
[ "$build_only" -eq 1 ] && exit 0
echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
