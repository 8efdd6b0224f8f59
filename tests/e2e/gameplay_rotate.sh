#!/usr/bin/env bash
# The rotate booster: the first booster is free, then 50 and 52 coins leave 8 of 110 and a further
# press buys nothing; a booster is used only when a rotated block is placed, and rotations that
# were not placed are undone.
set -euo pipefail
mosaro="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$source_dir/tests/e2e" python3 - "$mosaro" "$source_dir" "$work" <<'PY'
import copy
import sys
from gameplay_fixture import Game, check, drag_to

EMPTY = ["." * 10] * 10
START = ["wait-scene Gameplay 30", "wait 1"]

def with_type(state, slot, kind):
    s = copy.deepcopy(state)
    s["tray"][slot]["type"] = kind
    return s

def tap_slot(state, slot):
    x, y = state["slots"][slot]
    return "tap %.1f %.1f" % (x, y)

game = Game(*sys.argv[1:4])
game.write_profile(coins=110, rotates=0)
game.write_saved_game(EMPTY, tray=[1, 9, 2])
probe, = game.run(START + ["DUMP", "quit"])
g = probe["gameplay"]
check(g["rotate_price"] == 0 and g["rotate_count"] == 0, "a new player's booster is free")

# The free booster, then rotation mode; a tapped bar turns upright and placing it uses the booster.
free, mode, turned, placed = game.run(START + [
    "tap-node RotateButton", "wait 0.5", "DUMP", "tap-node RotateButton", "wait 0.3", "DUMP",
    tap_slot(g, 0), "wait 0.3", "DUMP", drag_to(with_type(g, 0, 5), 0, 2, 2), "wait 0.5", "DUMP", "quit"])
check(free["gameplay"]["coins"] == 110 and free["gameplay"]["rotate_count"] == 1, "the first booster costs nothing")
check(not free["gameplay"]["rotation_mode"], "taking a booster does not start rotation mode")
check(mode["gameplay"]["rotation_mode"], "the next press starts rotation mode")
check(turned["gameplay"]["tray"][0]["type"] == 5, "a tap turns the bar: %s" % turned["gameplay"]["tray"])
p = placed["gameplay"]
check(p["board"][2][2] == 5 and p["board"][3][2] == 5, "the upright bar was placed")
check(p["rotate_count"] == 0 and not p["rotation_mode"], "placing a rotated block uses the booster")

# Bought with coins: 50, then 52; each used by placing a rotated block.
bought, used = game.run(START + [
    "tap-node RotateButton", "wait 0.5", "DUMP", "tap-node RotateButton", "wait 0.3", tap_slot(g, 1), "wait 0.3",
    drag_to(with_type(g, 1, 12), 1, 6, 6), "wait 0.5", "DUMP", "quit"])
check(bought["gameplay"]["coins"] == 60 and bought["gameplay"]["rotate_count"] == 1, "the second booster costs 50")
check(used["gameplay"]["rotate_count"] == 0 and used["gameplay"]["board"][6][6] == 12, "the turned corner was placed")
check(used["gameplay"]["rotate_price"] == 52, "the next booster costs 52, got %d" % used["gameplay"]["rotate_price"])
u = used["gameplay"]
second, spent = game.run(START + [
    "tap-node RotateButton", "wait 0.5", "DUMP", "tap-node RotateButton", "wait 0.3", tap_slot(u, 2), "wait 0.3",
    drag_to(with_type(u, 2, 6), 2, 2, 8), "wait 0.5", "DUMP", "tap-node RotateButton", "wait 0.5", "DUMP", "quit"])[0:2]
check(second["gameplay"]["coins"] == 8, "52 coins leave 8 of 110, got %d" % second["gameplay"]["coins"])
check(spent["gameplay"]["rotate_count"] == 0, "the third booster was used")
broke, = game.run(START + ["tap-node RotateButton", "wait 0.5", "DUMP", "quit"])
b = broke["gameplay"]
check(b["coins"] == 8 and b["rotate_count"] == 0 and not b["rotation_mode"], "without boosters or coins nothing is bought")

# Two rotated, the third placed unrotated: nothing used, the two turn back.
game2 = Game(sys.argv[1], sys.argv[2], sys.argv[3] + "/second")
game2.write_profile(coins=0, rotates=1)
game2.set_prefs(did_use_rotate=1)
game2.write_saved_game(EMPTY, tray=[1, 9, 2])
g2, = game2.run(START + ["DUMP", "quit"])
g2 = g2["gameplay"]
after, = game2.run(START + ["tap-node RotateButton", "wait 0.3", tap_slot(g2, 0), "wait 0.3", tap_slot(g2, 1),
                            "wait 0.3", drag_to(g2, 2, 8, 5), "wait 0.5", "DUMP", "quit"])
a = after["gameplay"]
check(a["rotate_count"] == 1, "placing an unrotated block uses no booster")
check([t["type"] for t in a["tray"]][:2] == [1, 9] and a["tray"][2]["is_empty"], "the turned blocks turned back: %s" % a["tray"])
check(not a["rotation_mode"], "placing ends rotation mode")
# The rotate suggestion: a bar that fits only lying down, another block that fits, a booster never
# used: the pointer over the rotate button holds the tray until it is tapped.
game3 = Game(sys.argv[1], sys.argv[2], sys.argv[3] + "/third")
game3.write_profile(coins=0)
BARS = ["..........", "ccc.cccccc", "cccccc.ccc", "ccccccccc.", "cc.ccccccc", "ccccc.cccc",
        "cccccccc.c", "c.cccccccc", "cccc.ccccc", "ccccccc.cc"]
game3.write_saved_game(BARS, tray=[0, 7, 2])
g3, = game3.run(START + ["DUMP", "quit"])
g3 = g3["gameplay"]
shown, held, freed = game3.run(START + [drag_to(g3, 0, 0, 1), "wait 3", "DUMP", drag_to(g3, 2, 0, 5), "wait 0.5",
                                        "DUMP", "tap 0 0", "wait 0.3", "DUMP", "quit"])
check(shown["gameplay"]["rotate_onboarding"], "the rotate suggestion shows its pointer: %s %s" % (shown["gameplay"]["board"][0], shown["gameplay"]["tray"]))
check(held["gameplay"]["board"][0][5] == -1, "the tray is held while the pointer shows")
check(not freed["gameplay"]["rotate_onboarding"], "a tap hides the pointer")
print("ok")
PY
