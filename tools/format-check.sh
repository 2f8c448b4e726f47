#!/usr/bin/env bash
# Shows how clang-format (.clang-format) would lay out the C++ of the tree and fails when it
# would change anything.
#   tools/format-check.sh [BASE]  only the lines changed since BASE (default: main)
#   tools/format-check.sh --all   every file; the hand-made tables that no setting lays out
#                                 sit between "clang-format off" and "on" comments
#   tools/format-check.sh --fix   formats every file in place (then --all is clean)
# CLANG_FORMAT names the program (default clang-format; the layout is that of version 14).
set -euo pipefail
cd "$(dirname "$0")/.."
export CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
sources() { git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h'; }
case "${1:-}" in
  --all)
    # One line per file that would change, then what would change in it.
    bad=$(sources | xargs -0 -n 1 -P 8 sh -c '"$CLANG_FORMAT" --dry-run -Werror "$0" >/dev/null 2>&1 || echo "$0"' | sort)
    [ -z "$bad" ] && exit 0
    printf '%s\n' "$bad" | while read -r f; do "$CLANG_FORMAT" "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - || true; done
    printf 'not formatted: %s\n' $bad >&2
    exit 1 ;;
  --fix)
    sources | xargs -0 -n 40 -P 8 "$CLANG_FORMAT" -i ;;
  *)
    out=$(git clang-format --binary "$CLANG_FORMAT" --diff "${1:-main}" -- src tests bench fuzz)
    case "$out" in
      ""|"no modified files to format"|"clang-format did not modify any files") exit 0 ;;
      *) printf '%s\n' "$out"; exit 1 ;;
    esac ;;
esac
