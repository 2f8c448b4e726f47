#!/usr/bin/env bash
# Takes a screenshot of the game in a virtual X server (no display or graphics card needed).
# Usage: tools/screenshot.sh OUT.png [SECONDS] [GAME OPTION]...
#   SECONDS  game time before the picture is taken (default 2)
#   e.g.     tools/screenshot.sh /tmp/demo.png 1 --demo --window 1600x900
# The game binary is $MYRMICA_BIN (default build/debug/myrmica); the virtual screen is
# $MYRMICA_SCREEN (default 2560x1440). Sound goes to SDL's dummy driver unless
# SDL_AUDIODRIVER says otherwise.
set -euo pipefail
if [ $# -lt 1 ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
out=$(realpath -m "$1")
shift
after=2
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  after=$1
  shift
fi
cd "$(dirname "$0")/.."
bin=${MYRMICA_BIN:-build/debug/myrmica}
if [ ! -x "$bin" ]; then
  echo "screenshot.sh: $bin not found; build first (cmake --build --preset debug)" >&2
  exit 1
fi
command -v xvfb-run >/dev/null || { echo "screenshot.sh: no virtual screen; install it with: bash tools/setup.sh --packages shots" >&2; exit 1; }
screen=${MYRMICA_SCREEN:-2560x1440}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$bin" --screenshot "$out" --after "$after" "$@"
echo "saved $out"
