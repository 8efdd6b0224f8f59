#!/usr/bin/env bash
# The pause menu's home button saves the game and its restart starts a new one; quitting in the
# middle of a game finds the same board, tray, score and play time at the next start.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" <<'PY'
import sys
from gameplay_fixture import Game, check, drag_to

game = Game(*sys.argv[1:4])
game.write_profile(coins=100)

# A fresh game: play one block, let time pass, quit.
first, = \
    game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
g = first["gameplay"]
check(g["state"] == "Playing" and g["score"] == 0, "a new game opens")
played, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(g, 0, 4, 4), "wait 2", "DUMP", "quit"])
p = played["gameplay"]
check(p["score"] > 0, "the block was placed")
resumed, = game.run(["wait-scene Gameplay 30", "DUMP", "quit"])
r = resumed["gameplay"]
check(r["board"] == p["board"], "the board comes back")
check(r["tray"] == p["tray"], "the tray comes back")
check(r["score"] == p["score"], "the score comes back")
check(p["timer"] <= r["timer"] <= p["timer"] + 1.5, "the play time goes on: %.2f then %.2f" % (p["timer"], r["timer"]))

# Pause -> home: the game is saved at once, as it stands.
paused, home = game.run(["wait-scene Gameplay 30", "wait 1", "tap-node PauseBt", "wait 1", "DUMP",
                         "tap-node HomeBtn", "wait 0.5", "DUMP", "quit"])
check(any(s["name"] == "Pause" for s in paused["scenes"]), "the pause menu opens")
check(paused["gameplay"]["is_pause"], "the game is paused while the menu is open")
saved = game.saved_game()
check(saved is not None and saved["has_saved"], "home saved the game")
check(saved["score"] == r["score"] and saved["grid"] == r["board"], "the saved game is the game on screen: %s %s %s" % (saved["score"], saved["grid"], r["board"]))

# Pause -> restart: a new game, and the timer does not run while paused.
before, during, after = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "tap-node PauseBt", "wait 2", "DUMP",
                                  "tap-node RestartBtn", "wait 1", "tap-node YesBtn", "wait 1.5", "DUMP", "quit"])
check(abs(during["gameplay"]["timer"] - before["gameplay"]["timer"]) < 0.4, "no play time passes in the menu")
a = after["gameplay"]
check(a["state"] == "Playing" and a["score"] == 0, "restart starts a new game")
check(all(cell == -1 for row in a["board"] for cell in row), "the new game has an empty board")
check(not any(s["name"] == "Pause" for s in after["scenes"]), "the menu closed")
# A restored game arms the idle hint: after 3 s the only place of the 3 x 3 square is marked.
HINT = ["cccccccccc", "cccc.ccccc", "ccccccc.cc", "c.cccccccc", "cccccc.ccc",
        "ccccccc...", "ccc.ccc...", "ccccccc...", "ccccc.cccc", "cc.ccccccc"]
game.write_saved_game(HINT, tray=[18, 8, 5])
early, late = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "wait 3", "DUMP", "quit"])
check(not early["gameplay"]["hint"], "no hint before 3 s of idling")
check(late["gameplay"]["hint"], "the hint marks the square's only place after 3 s")
print("ok")
PY
