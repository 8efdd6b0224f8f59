"""Fixture of the game-screen end-to-end scripts: prepares a data folder (profile, stored settings,
saved game) the way the game writes them, runs the headless game with a script and reads its dumps,
and aims drags by the board geometry the game reports."""

import base64
import json
import os
import re
import subprocess
import sys

# Shapes: (rows, columns, lift rows) per block type, as the catalogue has them.
SHAPES = [(1, 1, 1), (1, 2, 1), (1, 3, 1), (1, 4, 1), (1, 5, 1), (2, 1, 2), (3, 1, 3), (4, 1, 4), (5, 1, 5),
          (2, 2, 2), (2, 2, 2), (2, 2, 2), (2, 2, 2), (3, 3, 3), (3, 3, 3), (3, 3, 3), (3, 3, 3), (2, 2, 2),
          (3, 3, 3), (3, 2, 2), (2, 3, 2), (3, 2, 2), (2, 3, 2)]
PITCH = 97.0


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


class Game:
    def __init__(self, mosaro, source_dir, work):
        self.mosaro = mosaro
        self.source_dir = source_dir
        self.work = work
        self.data = os.path.join(work, "data")
        os.makedirs(self.data, exist_ok=True)
        self.key = self._cipher_key()
        self.runs = 0

    def _cipher_key(self):
        build_settings = os.path.join(os.path.dirname(self.mosaro), "generated", "BuildSettings.h")
        text = open(build_settings).read()
        return re.search(r'MOSARO_CIPHER_KEY "([^"]*)"', text).group(1).encode()

    def encrypt(self, text):
        iv = os.urandom(16)
        out = subprocess.run(["openssl", "enc", "-aes-256-cbc", "-K", self.key.hex(), "-iv", iv.hex()],
                             input=text.encode(), capture_output=True, check=True).stdout
        return base64.b64encode(iv + out).decode()

    def decrypt(self, text):
        raw = base64.b64decode(text)
        return subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-K", self.key.hex(), "-iv", raw[:16].hex()],
                              input=raw[16:], capture_output=True, check=True).stdout.decode()

    def saved_game(self):
        """The stored saved game as the game wrote it (None when there is none)."""
        value = self.prefs()["values"].get("gameplay_data")
        return json.loads(self.decrypt(value["value"])) if value else None

    def write_profile(self, coins=100, rotates=0, theme="theme_010", night=False, best=0):
        profile = {"BestScore": best, "Coins": coins, "CurrentTheme": theme,
                   "Themes": ["theme_010", "theme_001", theme], "ThemeColor": 1 if night else 0,
                   "TutorialPlayTimes": 1, "RotateCount": rotates, "TimeEndCountDownWatchAds": "2026-01-01T00:00:00"}
        with open(os.path.join(self.data, "3421869983870292"), "w") as f:
            f.write(self.encrypt(json.dumps(profile)))

    def prefs(self):
        path = os.path.join(self.data, "prefs.json")
        if os.path.exists(path):
            return json.load(open(path))
        return {"values": {}, "version": 1}

    def set_prefs(self, **values):
        prefs = self.prefs()
        for key, value in values.items():
            kind = "int" if isinstance(value, (bool, int)) else "float" if isinstance(value, float) else "string"
            prefs["values"][key] = {"type": kind, "value": int(value) if kind == "int" else value}
        json.dump(prefs, open(os.path.join(self.data, "prefs.json"), "w"))

    def write_saved_game(self, board, tray, score=0, duration=0.0, used_omc=False):
        """board: ten strings, '.' empty, a letter a.. w is block type 0.. 22; tray: three types or None."""
        grid = [[-1 if ch == "." else ord(ch) - ord("a") for ch in row] for row in board]
        blocks = [{"is_empty": t is None, "type": t if t is not None else 0} for t in tray]
        record = {"has_saved": True, "score": score, "duration": duration, "cleared_blocks": 0, "earned_coins": 0,
                  "earned_stars": 0, "is_tnm_mode": False, "is_break_best_score": False,
                  "is_show_alltime_best_score": False, "has_used_omc": used_omc, "blocks": blocks, "grid": grid}
        self.set_prefs(gameplay_data=self.encrypt(json.dumps(record)))

    def run(self, lines, expect_ok=True, window=None):
        """Runs the game with the script lines; a line "DUMP" becomes a dump, returned in order."""
        self.runs += 1
        dumps = []
        script = []
        for line in lines:
            if line == "DUMP":
                path = os.path.join(self.work, "dump_%d_%d.json" % (self.runs, len(dumps)))
                dumps.append(path)
                script.append("dump " + path)
            else:
                script.append(line)
        script_path = os.path.join(self.work, "script_%d.txt" % self.runs)
        open(script_path, "w").write("\n".join(script) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   MOSARO_ASSETS=os.path.join(self.source_dir, "assets"))
        prefix = os.environ.get("GAMEPLAY_E2E_WRAP", "").split()
        result = subprocess.run(prefix + [self.mosaro, "--headless", "--offline", "--seed", "11", "--data-dir", self.data,
                                 "--script", script_path] + (["--window", window] if window else []), env=env, capture_output=True, text=True, timeout=300)
        if expect_ok and result.returncode != 0:
            fail("game run %d failed (%d): %s %s" % (self.runs, result.returncode, result.stdout[-2000:],
                                                     result.stderr[-2000:]))
        return [json.load(open(p)) for p in dumps]


def cell(state, row, col):
    x0, y0 = state["cell_00"]
    x9, y9 = state["cell_99"]
    return x0 + (x9 - x0) / 9 * col, y0 + (y9 - y0) / 9 * row


def drag_to(state, slot, row, col, seconds=0.4):
    """The drag that drops the block of a tray slot with its anchor on board position (row, col)."""
    kind = state["tray"][slot]["type"]
    rows, cols, lift = SHAPES[kind]
    scale = state.get("content_scale", 1.0)
    x, y = cell(state, row, col)
    if cols % 2 == 0:
        x += PITCH * scale / 2
    if rows % 2 == 0:
        y -= PITCH * scale / 2
    y -= (46 * lift + 135) * scale
    sx, sy = state["slots"][slot]
    return "drag %.1f %.1f %.1f %.1f %.2f" % (sx, sy, x, y, seconds)


def board_text(state):
    return ["".join("." if t < 0 else chr(ord("a") + t) for t in row) for row in state["board"]]
