#!/usr/bin/env bash
# Drives the game in a virtual X server with xdotool, for window tests.
# Usage: tools/click.sh [--window WxH] [--game "OPTIONS"] ACTION...
# Actions (coordinates are window pixels, origin at the top left):
#   click X Y            press and release the left button at X Y
#   drag X1 Y1 X2 Y2     press at X1 Y1, move to X2 Y2 in steps, release
#   wheel up|down N      N wheel steps over the window centre
#   key NAME             a key press (Escape, Left, Right, Up, Down, ...)
#   wait SECONDS         let the game run
#   shot FILE            save a PNG of the window
# e.g. tools/click.sh --game "--demo" wait 1 click 960 540 wait 0.5 shot /tmp/after-click.png
# The game binary is $MYRMICA_BIN (default build/debug/myrmica).
set -euo pipefail
if [ -z "${MYRMICA_IN_XVFB:-}" ]; then
  if [ $# -eq 0 ]; then
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
  fi
  export MYRMICA_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 2560x1440x24 -nolisten tcp" "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${MYRMICA_BIN:-$root/build/debug/myrmica}
size=1280x720
game=""
while [ $# -gt 0 ]; do
  case $1 in
    --window) size=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    *) break ;;
  esac
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# shellcheck disable=SC2086 # the game options are meant to split into words
"$bin" --window "$size" $game &
game_pid=$!
trap 'kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true' EXIT
wid=$(xdotool search --sync --onlyvisible --name '^Myrmica$' | head -n 1)
sleep 0.5

at() { xdotool mousemove --window "$wid" "$1" "$2"; }
while [ $# -gt 0 ]; do
  action=$1
  shift
  case $action in
    click) at "$1" "$2"; xdotool click --window "$wid" 1; shift 2 ;;
    drag)
      at "$1" "$2"; xdotool mousedown --window "$wid" 1
      for i in 1 2 3 4 5 6 7 8; do
        at $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 )); sleep 0.03
      done
      xdotool mouseup --window "$wid" 1; shift 4 ;;
    wheel)
      button=4; [ "$1" = down ] && button=5
      w=${size%x*}; h=${size#*x}; at $(( w / 2 )) $(( h / 2 ))
      xdotool click --window "$wid" --repeat "$2" --delay 30 "$button"; shift 2 ;;
    key) xdotool key --window "$wid" "$1"; shift ;;
    wait) sleep "$1"; shift ;;
    shot) import -window "$wid" "$1"; echo "saved $1"; shift ;;
    *) echo "click.sh: unknown action '$action'" >&2; exit 2 ;;
  esac
done
