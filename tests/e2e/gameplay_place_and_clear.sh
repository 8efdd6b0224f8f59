#!/usr/bin/env bash
# Dragging blocks onto the board: a plain placement scores its cells, a row clear 1 + 10, three
# lines at once 60 + cells with the bonus coin; board, tray and score follow.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" <<'PY'
import sys
from gameplay_fixture import Game, check, drag_to, board_text

game = Game(*sys.argv[1:4])
game.write_profile(coins=100)
# Row 9 lacks (9, 9).
game.write_saved_game([
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "a.........",
    "a.........",
    "abbbbbbbb.",
], tray=[0, 17, 18])
state, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
g = state["gameplay"]
check(g["state"] == "Playing", "the saved game opens playing")
check([t["type"] for t in g["tray"]] == [0, 17, 18], "the saved tray is restored")

# The single cell completes row 9: 1 + 10 points, ten cells cleared.
after, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(g, 0, 9, 9), "wait 1.5", "DUMP", "quit"])
a = after["gameplay"]
check(a["score"] == 11, "a row clear scores 1 + 10, got %d" % a["score"])
check(a["cleared_blocks"] == 10, "ten cells cleared, got %d" % a["cleared_blocks"])
check(board_text(a)[9] == "..........", "row 9 is empty after the clear: %s" % board_text(a)[9])
check(a["tray"][0]["is_empty"] and not a["tray"][1]["is_empty"], "the placed block left its slot")

# The 2 x 2 square lands where it is dropped: anchor (4, 4) covers rows 4-5, columns 4-5.
after2, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(a, 1, 4, 4), "wait 0.5", "DUMP", "quit"])
b = after2["gameplay"]
check(b["score"] == 15, "a plain 2 x 2 scores 4 more, got %d" % b["score"])
check(b["board"][4][4] == 17 and b["board"][5][5] == 17 and b["board"][3][4] == -1, "the square sits at (4, 4)")

# The 3 x 3 square at (1, 1) completes rows 0 and 1 and column 0: 3 lines, 9 + 60 points, 28 cells,
# one bonus coin that reaches the wallet when its label ends.
game.write_saved_game([
    "...bbbbbbb",
    "...bbbbbbb",
    "...bbbbbb.",
    "a.........",
    "a.........",
    "a.........",
    "a.........",
    "a.........",
    "a.........",
    "a.........",
], tray=[18, 0, 1])
before, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"])
coins = before["gameplay"]["coins"]
after3, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(before["gameplay"], 0, 1, 1), "wait 3", "DUMP",
                    "quit"])
c = after3["gameplay"]
check(c["score"] == 9 + 60, "three lines score 9 + 60, got %d" % c["score"])
check(c["cleared_blocks"] == 28, "three lines clear 28 cells, got %d" % c["cleared_blocks"])
check(c["earned_coins"] == 1, "three lines earn one bonus coin, got %d" % c["earned_coins"])
check(c["coins"] == coins + 1, "the bonus label credited the wallet: %d -> %d" % (coins, c["coins"]))
check(board_text(c)[0] == ".........." and board_text(c)[2] == ".ssbbbbbb.", "rows 0-1 and column 0 gone: %s" % board_text(c))

# Placing the last block of a set draws a fresh one.
d, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(c, 1, 5, 5), "wait 0.5", "DUMP", "quit"])
d = d["gameplay"]
e, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(d, 2, 7, 5), "wait 0.5", "DUMP", "quit"])
e = e["gameplay"]
check(all(t["is_empty"] is False for t in e["tray"]), "the third placement draws a fresh set")
# The tall-screen layout scales the game; drops land where they are aimed there too.
game.write_saved_game(["." * 10] * 9 + ["bbbbbbbbb."], tray=[0, 17, 18])
tall, = game.run(["wait-scene Gameplay 30", "wait 1", "DUMP", "quit"], window="540x1170")
t = tall["gameplay"]
check(abs(t["content_scale"] - 0.85) < 1e-6, "the tall layout scales the game content")
tall2, = game.run(["wait-scene Gameplay 30", "wait 1", drag_to(t, 0, 9, 9), "wait 1.5", "DUMP", "quit"], window="540x1170")
# The clear empties the board: 1 + 10 points, and 100 more for the cleared board a second later.
check(tall2["gameplay"]["score"] == 111, "row clear and board-cleared bonus on the tall layout, got %d"
      % tall2["gameplay"]["score"])
check(tall2["gameplay"]["board"][9] == [-1] * 10, "row 9 cleared on the tall layout")
print("ok")
PY
