#!/usr/bin/env bash
# The browser build's test (browser_test.mjs) when there is a browser build to test; skipped
# (exit 77) with a message otherwise, so that a machine without one stays green.
set -euo pipefail
if ! command -v node >/dev/null; then
  echo "skipped: no node to drive the browser (it comes with Debian's emscripten)"
  exit 77
fi
exec node "$(dirname "$0")/browser_test.mjs" "$@"
