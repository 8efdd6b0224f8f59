#!/usr/bin/env bash
# The theme list: selecting another owned theme makes it current, and it is still current after a
# restart (the profile is written when the program quits).
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MOSARO_ASSETS="$source_dir/assets" \
    "$mosaro" --headless --offline --data-dir "$work/data" --scene ThemeList --script "$1"
}
current() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["themes"]["current"])' "$1"; }

cat > "$work/first.txt" <<SCRIPT
wait 1
dump $work/before.json
tap-node Select_theme_001
wait 0.5
dump $work/after.json
screenshot $work/after.png
quit
SCRIPT
run "$work/first.txt"
[ "$(current "$work/before.json")" = theme_010 ] || { echo "a new player starts on theme_010"; exit 1; }
[ "$(current "$work/after.json")" = theme_001 ] || { echo "selecting theme_001 did not make it current"; exit 1; }

printf 'wait 1\ndump %s/restart.json\nquit\n' "$work" > "$work/second.txt"
run "$work/second.txt"
[ "$(current "$work/restart.json")" = theme_001 ] || { echo "the chosen theme was not kept"; exit 1; }
echo "theme list: theme_001 selected and kept"
