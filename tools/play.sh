#!/usr/bin/env bash
# Builds the game alone (installing what is missing) and starts it; a second run finds
# everything in place and starts at once. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh play
exec ./build/play/myrmica "$@"
