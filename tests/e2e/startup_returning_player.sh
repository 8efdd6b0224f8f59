#!/usr/bin/env bash
# A player who has been through the tutorial once (here: skipped it, which counts as played) starts
# the next run straight on the game screen, with no tutorial on the stack.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets"

printf 'wait-scene Tutorial 20\nwait 1\ntap-node Skip\nwait-scene Gameplay 20\nwait 1\nquit\n' > "$work/first.txt"
"$mosaro" --headless --offline --data-dir "$work/data" --script "$work/first.txt"

printf 'wait-scene Gameplay 20\nwait 0.5\ndump %s/state.json\nquit\n' "$work" > "$work/second.txt"
"$mosaro" --headless --offline --data-dir "$work/data" --script "$work/second.txt"

python3 - "$work/state.json" <<'CHECK'
import json, sys
state = json.load(open(sys.argv[1]))
names = [s["name"] for s in state["scenes"]]
assert "Gameplay" in names, names
assert "Tutorial" not in names, names
assert state["profile"]["TutorialPlayTimes"] >= 1, state["profile"]
CHECK
