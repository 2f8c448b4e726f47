#!/usr/bin/env bash
# Shows how clang-format (.clang-format) would lay out the lines changed since BASE (default:
# main) and fails when it would change any. The older code keeps its hand-made tables and
# one-line case lists, which no formatter setting reproduces; it is formatted when it is edited.
# Usage: tools/format-check.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(git clang-format --diff "${1:-main}" -- src tests bench fuzz)
case "$out" in
  ""|"no modified files to format"|"clang-format did not modify any files") exit 0 ;;
  *) printf '%s\n' "$out"; exit 1 ;;
esac
