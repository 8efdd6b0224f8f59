#!/usr/bin/env bash
# Drives the headless binary through the demo scene: tap the button by name, drag the block, take a
# screenshot and a dump, and check what they hold. A second script with an unknown command must fail
# with its line number.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > demo.txt <<'SCRIPT'
# the demo opens on its first frame
frames 2
tap-node TapButton
drag 0 -600 300 -400 0.25
wait 0.5
screenshot shots/demo.png
dump state.json
quit
SCRIPT
"$binary" --headless --scene EngineDemo --data-dir data --seed 7 --script demo.txt

test -s shots/demo.png || { echo "no screenshot"; exit 1; }
python3 - <<'CHECK'
import json
d = json.load(open("state.json"))
# 2 frames + tap (2) + drag (press, 15 moves, release) + 30 frames of wait
assert d["frame"] == 2 + 2 + 17 + 30, d["frame"]
assert abs(d["time"] - d["frame"] / 60) < 1e-6, d["time"]
assert d["current_scene"] == "EngineDemo", d
assert [s["name"] for s in d["scenes"]] == ["EngineDemo"], d["scenes"]
assert d["prefs"]["demo_clicks"] == 1, d["prefs"]
buttons = {b["name"]: b for b in d["buttons"]}
assert buttons["TapButton"]["interactable"] is True
assert buttons["TapButton"]["path"] == "Canvas/TapButton"
x, y, w, h = buttons["DragBlock"]["rect"]
assert abs(x + w / 2 - 300) < 0.5 and abs(y + h / 2 + 400) < 0.5, buttons["DragBlock"]
png = open("shots/demo.png", "rb").read(8)
assert png == b"\x89PNG\r\n\x1a\n"
stored = json.load(open("data/prefs.json"))
assert stored["values"]["demo_clicks"]["value"] == 1, stored
CHECK

# A failing script exits with status 1 and names the file and line.
expect_failure() {
  local script=$1 text=$2 where=$3
  printf "$text" > "$script"
  set +e
  "$binary" --headless --data-dir data --script "$script" 2> "$script.err"
  local status=$?
  set -e
  test "$status" -eq 1 || { echo "$script exited $status"; exit 1; }
  grep -q "$where" "$script.err" || { echo "$script: no '$where' in:"; cat "$script.err"; exit 1; }
}
expect_failure bad.txt 'frames 1\n\nfly 1 2\n' 'bad.txt:3'
expect_failure missing.txt 'frames 1\ntap-node NoSuchNode\n' 'line 2'
echo "e2e engine demo: ok"
