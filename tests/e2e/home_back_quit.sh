#!/usr/bin/env bash
# Sound switched off in the settings, then the back key twice on the home screen: the first press
# warns with the toast, the second (within 2 s) ends the run cleanly, and what was changed is on
# disk afterwards. A press after more than 2 s warns again instead of quitting.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
    "$mosaro" --headless --offline --scene Home --data-dir "$work/data" --seed 5 --script "$1"
}
cat > "$work/quit.txt" <<SCRIPT
wait-scene Home 10
wait 1
tap-node SettingBtn
wait 1
tap-node SoundBtn
wait 0.5
key back
wait 1
key back
frames 2
dump $work/warned.json
wait 1
key back
wait 5
dump $work/not-reached.json
SCRIPT
run "$work/quit.txt"
test ! -e "$work/not-reached.json" || { echo "the second back press did not quit"; exit 1; }
test -s "$work/data/3421869983870292" || { echo "the profile was not written at quit"; exit 1; }
python3 - "$work" <<'CHECK'
import json, sys
work = sys.argv[1]
warned = json.load(open(f"{work}/warned.json"))
assert warned["toast"]["last"] == "Press back again to exit.", warned.get("toast")
assert warned["toast"]["count"] == 1, warned["toast"]
assert warned["home"]["stack"] == ["Home"], warned["home"]
stored = json.load(open(f"{work}/data/prefs.json"))["values"]
for key in ("is_enable_sound", "is_enable_music"):
    assert stored[key]["value"] == 0, (key, stored.get(key))
CHECK

# More than 2 s between the presses: the second one warns again, and the run goes on.
cat > "$work/slow.txt" <<SCRIPT
wait-scene Home 10
wait 1
key back
wait 2.5
key back
wait 0.5
dump $work/slow.json
quit
SCRIPT
run "$work/slow.txt"
python3 - "$work" <<'CHECK'
import json, sys
d = json.load(open(f"{sys.argv[1]}/slow.json"))
assert d["toast"]["count"] == 2, d["toast"]
assert d["home"]["stack"] == ["Home"], d["home"]
CHECK
echo "e2e home back quit: ok"
