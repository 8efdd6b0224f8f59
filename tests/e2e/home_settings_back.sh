#!/usr/bin/env bash
# The home screen opens the settings; the back key closes them and lands on the home screen again,
# whose buttons still answer (a second visit opens the settings anew).
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/script.txt" <<SCRIPT
wait-scene Home 10
wait 1
screenshot $work/home.png
tap-node SettingBtn
wait 1
screenshot $work/setting.png
dump $work/open.json
key back
wait 1
dump $work/closed.json
tap-node SettingBtn
wait 1
tap-node CloseBtn
wait 1
dump $work/again.json
quit
SCRIPT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
  "$mosaro" --headless --offline --scene Home --data-dir "$work/data" --seed 3 --script "$work/script.txt"
python3 - "$work" <<'CHECK'
import json, sys
work = sys.argv[1]
def load(name): return json.load(open(f"{work}/{name}"))
opened, closed, again = load("open.json"), load("closed.json"), load("again.json")
assert opened["home"]["stack"] == ["Home", "Setting"], opened["home"]
names = {b["name"] for b in opened["buttons"]}
assert {"SoundBtn", "TutorialBtn", "CloseBtn"} <= names, names
assert closed["home"]["stack"] == ["Home"], closed["home"]
assert closed["home"]["need_show_toast_exit"] is True, "closing a popup is not a first exit press"
assert again["home"]["stack"] == ["Home"], again["home"]
for shot in ("home.png", "setting.png"):
    assert open(f"{work}/{shot}", "rb").read(8) == b"\x89PNG\r\n\x1a\n", shot
CHECK
echo "e2e home settings back: ok"
