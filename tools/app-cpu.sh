#!/usr/bin/env bash
# The game's share of one core while it runs in a virtual X server: its CPU time (user and
# system, all threads) over a stretch of seconds, after some steps to bring it where wanted.
# Usage: tools/app-cpu.sh [--window WxH] [--software] [--game "OPTIONS"] [--seconds N] [STEP]...
#   --software  SDL's software renderer (else the first accelerated one, GL under Xvfb)
#   steps:      click X Y | key NAME | wait SECONDS | shot FILE   (window pixels, origin at the
#               top left; shot saves a PNG of the window)
# e.g. tools/app-cpu.sh --software wait 3        (the idle main menu)
# Prints "cpu: P % of a core over N s". The game binary is $MYRMICA_BIN (default
# build/release/myrmica).
set -euo pipefail
if [ -z "${MYRMICA_IN_XVFB:-}" ]; then
  export MYRMICA_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 2560x1440x24 -nolisten tcp" "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${MYRMICA_BIN:-$root/build/release/myrmica}
size=1280x720
game=""
seconds=10
while [ $# -gt 0 ]; do
  case $1 in
    --window) size=$2; shift 2 ;;
    --software) export SDL_RENDER_DRIVER=software; shift ;;
    --game) game=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) break ;;
  esac
done
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# shellcheck disable=SC2086 # the game options are meant to split into words
"$bin" --window "$size" $game 2>/dev/null &
game_pid=$!
trap 'kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true' EXIT
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Myrmica$' | head -n 1) || { echo "app-cpu.sh: no game window" >&2; exit 1; }
while [ $# -gt 0 ]; do
  case $1 in
    click) xdotool mousemove --window "$wid" "$2" "$3" click 1; shift 3 ;;
    key) xdotool key --window "$wid" "$2"; shift 2 ;;
    wait) sleep "$2"; shift 2 ;;
    shot) import -window "$wid" "$2"; shift 2 ;;
    *) echo "app-cpu.sh: unknown step '$1'" >&2; exit 2 ;;
  esac
done
# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "cpu: %.1f %% of a core over %d s\n", 100 * d / hz / s, s }'
