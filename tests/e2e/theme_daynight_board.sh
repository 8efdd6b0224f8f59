#!/usr/bin/env bash
# Switching day/night on the game screen, and choosing another theme in the theme list, repaint the
# board: screenshots of the same game before and after each switch differ clearly in the board area,
# and the profile keeps the new colour mode and theme. Set MOSARO_SCREENSHOTS to keep the pictures.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="${MOSARO_SCREENSHOTS:-$work/shots}"
mkdir -p "$shots"
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" "$shots" <<'PY'
import json
import os
import subprocess
import sys
from gameplay_fixture import Game, board_text, check
from png_image import Image, average, difference

mosaro, source_dir, work, shots = sys.argv[1:5]
WINDOW = "540x960"  # small pictures keep the pure-Python comparison quick
game = Game(mosaro, source_dir, work)
game.write_profile(coins=100, theme="theme_010", night=False)
BOARD = ["..........", "....ddd...", "...bb..k..", "..........", ".......r..",
         "a.....rr..", "aa...eeee.", "hhh..jjj..", "ffffff.mm.", "ccccccccc."]
game.write_saved_game(BOARD, tray=[0, 17, 14], score=500)
day_png, night_png, theme_png = (os.path.join(shots, "board_%s.png" % n) for n in ("day", "night", "theme_001"))

# Day, then the day/night button, on the same game.
day, night = game.run(["wait-scene Gameplay 30", "wait 1.5", "DUMP", "screenshot " + day_png,
                       "tap-node SwitchTopRightBt", "wait 1.5", "DUMP", "screenshot " + night_png, "quit"],
                      window=WINDOW)
check(day["profile"]["ThemeColor"] == 0, "the game starts in day mode")
check(night["profile"]["ThemeColor"] == 1, "the day/night button switches to night: %s" % night["profile"]["ThemeColor"])
check(board_text(night["gameplay"]) == BOARD, "switching the colour mode keeps the game")

# Another theme, chosen in the theme list.
choose = os.path.join(work, "choose.txt")
chosen = os.path.join(work, "chosen.json")
open(choose, "w").write("wait 1\ntap-node Select_theme_001\nwait 0.5\ndump %s\nquit\n" % chosen)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", MOSARO_ASSETS=os.path.join(source_dir, "assets"))
result = subprocess.run([mosaro, "--headless", "--offline", "--data-dir", game.data, "--scene", "ThemeList",
                         "--script", choose], env=env, capture_output=True, text=True, timeout=120)
check(result.returncode == 0, "theme list run failed: %s %s" % (result.stdout[-1500:], result.stderr[-1500:]))
check(json.load(open(chosen))["themes"]["current"] == "theme_001", "theme_001 was selected")

themed, = game.run(["wait-scene Gameplay 30", "wait 1.5", "DUMP", "screenshot " + theme_png, "quit"], window=WINDOW)
check(themed["profile"]["CurrentTheme"] == "theme_001", "the profile keeps theme_001: %s" % themed["profile"]["CurrentTheme"])
check(board_text(themed["gameplay"]) == BOARD, "the game survives the theme change")

# The board area: from the first cell's centre to the last one's, half a cell further out.
g = day["gameplay"]
(x0, y0), (x9, y9) = g["cell_00"], g["cell_99"]
half = abs(x9 - x0) / 18
pictures = [Image(p) for p in (day_png, night_png, theme_png)]
box = pictures[0].canvas_box(min(x0, x9) - half, max(y0, y9) + half, max(x0, x9) + half, min(y0, y9) - half)
names = ["day", "night", "theme_001"]
for (i, j) in [(0, 1), (1, 2), (0, 2)]:
    d = difference(pictures[i], pictures[j], box)
    print("board %s vs %s: mean difference %.1f, averages %s / %s" % (
        names[i], names[j], d, [round(v) for v in average(pictures[i], box)], [round(v) for v in average(pictures[j], box)]))
    check(d > 12, "the board looks the same in %s and %s (mean difference %.1f)" % (names[i], names[j], d))
print("ok")
PY
