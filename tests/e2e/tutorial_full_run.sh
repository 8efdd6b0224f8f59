#!/usr/bin/env bash
# A fresh install plays the whole tutorial by real drags and taps and lands on the game screen; a
# screenshot of every tutorial board is kept in $MOSARO_SCREENSHOTS (when set).
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="${MOSARO_SCREENSHOTS:-$work/shots}"
mkdir -p "$shots"
run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
    "$mosaro" --headless --offline --data-dir "$1" --script "$2" > "$work/log.txt" 2>&1 || {
    cat "$work/log.txt"
    exit 1
  }
}

# First the geometry the drags aim with, from the tutorial's dump section.
printf 'wait-scene Tutorial 20\nwait 1\ndump %s/geometry.json\nquit\n' "$work" > "$work/probe.txt"
run "$work/probe" "$work/probe.txt"

# Then the whole tutorial on a fresh install: each gameplay step drags its block from its slot to
# the finger position that holds it over its target; each popup is closed by its button.
python3 - "$work/geometry.json" "$source_dir/assets/data/tutorial" "$shots" > "$work/play.txt" <<'PY'
import json, sys
geometry = json.load(open(sys.argv[1]))["tutorial"]
folder, shots = sys.argv[2], sys.argv[3]
heights = [1, 1, 1, 1, 1, 2, 3, 4, 5, 2, 2, 2, 2, 3, 3, 3, 3, 2, 3, 2, 2, 2, 2]
shapes = {2: (1, 3), 6: (3, 1), 17: (2, 2), 18: (3, 3)}  # rows, columns of the types used
x0, y0 = geometry["cell00"]
pitch = geometry["pitch"]
print("wait-scene Tutorial 20")
for n, name in enumerate(json.load(open(folder + "/tutorial.json"))["Boards"]):
    board = json.load(open(folder + "/" + name))
    print("wait 1.5")
    for i, step in enumerate(board["Steps"]):
        kind = step.get("Type", 3)
        if i == 0:
            print(f"wait 2.2\nscreenshot {shots}/tutorial_{n + 1}_{board['Name']}.png")
        if kind == 3:
            print("wait 0.6\ntap-node PopupButton\nwait 0.6")
            continue
        if kind == 2:
            print("wait 5")  # the hand carries the block itself
            continue
        slot = step["BlockIndex"]
        block = board["Blocks"][slot]["Type"]
        rows, cols = shapes[block]
        row, col = step["Target"]["Row"], step["Target"]["Column"]
        cx = x0 + (col + (0.5 if cols % 2 == 0 else 0)) * pitch
        cy = y0 - (row + (0.5 if rows % 2 == 0 else 0)) * pitch
        fx, fy = cx, cy - (heights[block] * 46 + geometry["lift_base"])
        sx, sy = geometry["slots"][slot]
        print(f"wait 0.3\ndrag {sx} {sy} {fx:.1f} {fy:.1f} 0.6\nwait 1.2")
print(f"wait-scene Gameplay 10\ndump {sys.argv[1]}.end.json\nquit")
PY
run "$work/play" "$work/play.txt"
grep -q '"current_scene": *"Gameplay"' "$work/geometry.json.end.json" || {
  echo "the tutorial did not end on the game screen"
  exit 1
}
ls "$shots"/tutorial_*.png > /dev/null
