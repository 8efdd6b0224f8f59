#!/usr/bin/env bash
# A new player's start-up goes through the entrance and ends on the tutorial.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'wait-scene Tutorial 20\ndump %s/state.json\nquit\n' "$work" > "$work/script.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
  "$mosaro" --headless --offline --data-dir "$work/data" --script "$work/script.txt"
grep -q '"Tutorial"' "$work/state.json"
