#!/usr/bin/env bash
# Filling the board until nothing fits: with 50 coins or more the continue is offered and buys
# three single cells; without coins the banner, the game-over popup and a replay follow.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" <<'PY'
import sys
from gameplay_fixture import Game, check, drag_to

# Empty cells on the diagonal plus (0, 5) and (3, 0): no line is full, and once the single cell sits
# at (0, 0) neither the 3 x 3 square nor the five-cell bar fits anywhere.
BOARD = [".cccc.cccc", "c.cccccccc", "cc.ccccccc", ".cc.cccccc", "cccc.ccccc",
         "ccccc.cccc", "cccccc.ccc", "ccccccc.cc", "cccccccc.c", "ccccccccc."]

game = Game(*sys.argv[1:4])
game.write_profile(coins=120, best=5000)
game.write_saved_game(BOARD, tray=[0, 18, 4], score=40)
state, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
g = state["gameplay"]
offer, paid = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(g, 0, 0, 0), "wait 1", "DUMP",
                        "tap-node PlayOnWithCoin", "wait 1", "DUMP", "quit"])
check(offer["gameplay"]["state"] == "Gameover", "nothing fits: the game waits for the continue")
check(offer["current_scene"] == "Gameplay" and any(s["name"] == "OMC" for s in offer["scenes"]),
      "the continue popup is open: %s" % offer["scenes"])
p = paid["gameplay"]
check(p["state"] == "Playing", "the continue brings the game back")
check(p["coins"] == 70, "the continue costs 50 coins: %d" % p["coins"])
check([t["type"] for t in p["tray"]] == [0, 0, 0] and not any(t["is_empty"] for t in p["tray"]),
      "three single cells after the continue: %s" % p["tray"])
check(p["score"] == 41 and p["has_used_omc"], "the score and board are kept, the continue is used")

# The same end without coins: the banner, then the game-over popup, then a new game.
game.write_profile(coins=10, best=5000)
game.write_saved_game(BOARD, tray=[0, 18, 4], score=40)
over, popup, replay = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(g, 0, 0, 0), "wait 0.3", "DUMP",
                                "wait-scene Gameover 10", "wait 1", "DUMP", "tap-node Replay", "wait 1.5", "DUMP",
                                "quit"])
check(over["gameplay"]["state"] == "Gameover" and not any(s["name"] == "OMC" for s in over["scenes"]),
      "without coins no continue is offered")
check(any(s["name"] == "Gameover" for s in popup["scenes"]), "the game-over popup follows the banner")
r = replay["gameplay"]
check(r["state"] == "Playing" and r["score"] == 0, "replay starts a new game: %s %d" % (r["state"], r["score"]))
check(all(cell == -1 for row in r["board"] for cell in row), "the new game has an empty board")
check(not any(s["name"] == "Gameover" for s in replay["scenes"]), "the popup closed")
print("ok")
PY
