#!/usr/bin/env bash
# A player who has been through the tutorial (skipped on its first board) opens the settings from
# the home screen and taps "How to Play": the real tutorial opens alone on the stack, from its first
# board, and skipping it again lands on the game screen with the tutorial counted twice.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
    "$mosaro" --headless --offline --data-dir "$work/data" --seed 7 "$@" > "$work/log.txt" 2>&1 || {
    cat "$work/log.txt"
    exit 1
  }
}

cat > "$work/first.txt" <<SCRIPT
wait-scene Tutorial 20
wait 1
tap-node Skip
wait-scene Gameplay 10
wait 0.5
dump $work/first.json
quit
SCRIPT
run --script "$work/first.txt"

cat > "$work/replay.txt" <<SCRIPT
wait-scene Home 10
wait 1
tap-node SettingBtn
wait 1
tap-node TutorialBtn
wait-scene Tutorial 10
wait 1
dump $work/replay.json
tap-node Skip
wait-scene Gameplay 10
wait 0.5
dump $work/after.json
quit
SCRIPT
run --scene Home --script "$work/replay.txt"

python3 - "$work" <<'CHECK'
import json, sys
work = sys.argv[1]
def load(name): return json.load(open(f"{work}/{name}"))
first, replay, after = load("first.json"), load("replay.json"), load("after.json")
played = first["profile"]["TutorialPlayTimes"]
assert played == 1, first["profile"]
assert [s["name"] for s in replay["scenes"]] == ["Tutorial"], replay["scenes"]
assert replay["tutorial"]["board"] == 0, replay["tutorial"]
assert replay["tutorial"]["completed"] is False, replay["tutorial"]
assert [s["name"] for s in after["scenes"]] == ["Gameplay"], after["scenes"]
assert after["profile"]["TutorialPlayTimes"] == played + 1, after["profile"]
CHECK
echo "e2e settings replay tutorial: ok"
