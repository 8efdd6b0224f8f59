#!/usr/bin/env bash
# A returning player's round trip: the game screen opens directly, the pause menu's home button
# saves the game and lands on the home screen, and Play there resumes the same board, tray and score.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" <<'PY'
import json
import sys
from gameplay_fixture import Game, board_text, check, drag_to

game = Game(*sys.argv[1:4])
game.write_profile(coins=150)
BOARD = ["..........", "..........", "...bb.....", "..........", ".......r..",
         "a.....rr..", "aa...eeee.", "hhh..jjj..", "ffffff.mm.", "ccccccccc."]
game.write_saved_game(BOARD, tray=[0, 17, 14], score=321)

# Geometry first (the drag is aimed by it), then the round trip in one run.
probe, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
check(probe["current_scene"] == "Gameplay", "a returning player starts on the game screen")
check(board_text(probe["gameplay"]) == BOARD, "the stored game is on the board")
game.write_saved_game(BOARD, tray=[0, 17, 14], score=321)

played, paused, home, resumed = game.run([
    "wait-scene Gameplay 30", "wait 1", drag_to(probe["gameplay"], 0, 0, 0), "wait 1.5", "DUMP",
    "tap-node PauseBt", "wait 1", "DUMP",
    "tap-node HomeBtn", "wait-scene Home 10", "wait 1", "DUMP",
    "tap-node PlayBtn", "wait-scene Gameplay 10", "wait 1.5", "DUMP", "quit"])

p = played["gameplay"]
check(p["score"] > 321, "the block was placed before pausing (score %s)" % p["score"])
check(board_text(p) != BOARD, "the board changed with the placement")
check(any(s["name"] == "Pause" for s in paused["scenes"]), "the pause menu opened")

check(home["current_scene"] == "Home", "the home button lands on the home screen, not %s" % home["current_scene"])
check(home["home"]["stack"] == ["Home"], "only the home screen is on the stack: %s" % home["home"]["stack"])
stored = home["prefs"].get("gameplay_data")
check(stored is not None, "the home button stored the game: %s" % sorted(home["prefs"]))
saved = json.loads(game.decrypt(stored if isinstance(stored, str) else stored["value"]))
check(saved["has_saved"] and saved["grid"] == p["board"] and saved["score"] == p["score"],
      "the stored game is the game that was on screen")

r = resumed["gameplay"]
check(resumed["current_scene"] == "Gameplay", "Play opens the game screen, not %s" % resumed["current_scene"])
check(not any(s["name"] in ("Home", "Pause") for s in resumed["scenes"]), "home and pause are gone: %s" % resumed["scenes"])
check(r["state"] == "Playing" and not r["is_pause"], "the resumed game runs")
check(r["board"] == p["board"], "Play resumes the same board:\n%s\n%s" % ("\n".join(board_text(p)), "\n".join(board_text(r))))
check(r["tray"] == p["tray"], "Play resumes the same tray")
check(r["score"] == p["score"], "Play resumes the same score: %s then %s" % (p["score"], r["score"]))
print("ok")
PY
