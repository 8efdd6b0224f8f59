#!/usr/bin/env bash
# Pictures of the game screen in several themes, day and night, during a line clear, and of the
# continue, game-over and pause popups. Set GAMEPLAY_SHOTS to a folder to keep them.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="${GAMEPLAY_SHOTS:-$work/shots}"
mkdir -p "$shots"
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" "$shots" <<'PY'
import os
import sys
from gameplay_fixture import Game, check, drag_to

mosaro, source_dir, work, shots = sys.argv[1:5]
MIDGAME = ["..........", "....ddd...", "...bb..k..", "..........", ".......r..",
           "a.....rr..", "aa...eeee.", "hhh..jjj..", "ffffff.mm.", "ccccccccc."]
BLOCKED = [".cccc.cccc", "c.cccccccc", "cc.ccccccc", ".cc.cccccc", "cccc.ccccc",
           "ccccc.cccc", "cccccc.ccc", "ccccccc.cc", "cccccccc.c", "ccccccccc."]
taken = []

def shot(name):
    path = os.path.join(shots, name + ".png")
    taken.append(path)
    return "screenshot " + path

for theme, night in [("theme_010", False), ("theme_010", True), ("theme_012", False), ("theme_002", False),
                     ("theme_011", False), ("theme_004", True)]:
    game = Game(mosaro, source_dir, os.path.join(work, theme + str(night)))
    game.write_profile(coins=240, theme=theme, night=night)
    game.write_saved_game(MIDGAME, tray=[0, 17, 14], score=1234)
    state, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
    g = state["gameplay"]
    game.run(["wait-scene Gameplay 30", "wait 1", shot("%s_%s" % (theme, "night" if night else "day")),
              drag_to(g, 0, 9, 9), "wait 0.15", shot("%s_%s_clear" % (theme, "night" if night else "day")),
              "wait 0.5", shot("%s_%s_combo" % (theme, "night" if night else "day")), "quit"])

game = Game(mosaro, source_dir, os.path.join(work, "popups"))
game.write_profile(coins=120, best=5000)
game.write_saved_game(BLOCKED, tray=[0, 18, 4], score=40)
state, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
g = state["gameplay"]
game.run(["wait-scene Gameplay 30", "wait 1", drag_to(g, 0, 0, 0), "wait 1.2", shot("continue_popup"),
          "tap-node CloseBtn", "wait 1.3", shot("no_space_banner"), "wait 1.3", "wait-scene Gameover 10", "wait 1",
          shot("gameover_popup"), "tap-node Replay", "wait 1.5", "tap-node PauseBt", "wait 1", shot("pause_popup"),
          "quit"])
for path in taken:
    check(os.path.getsize(path) > 10000, "picture written: " + path)
print("ok")
PY
