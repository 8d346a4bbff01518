#!/usr/bin/env python3
"""Writes assets/Prefab/economy/Milestones.json: the level milestones of the twenty income rows
and the synergies of the GOOD and BAD lists, in the layout the milestone manager reads (one child
per list with its synergies, ten grandchildren with the rows' milestones).

The shape: speed x2 at 25, 100, 200, 300 and 400; revenue steps in between; revenue x3 every 100
from 600 to 1000, every 250 to 5000, every 500 to the row's top level. Each evil row also raises
the good row of its number at 100 (x3) and 1000 (x5). Re-tune the numbers here and run it from
the repository root: python3 tools/gen_progress/gen_milestones.py
"""
import json
import math
import re

SCENE = "assets/scenes/Usa.json"
OUT = "assets/Prefab/economy/Milestones.json"
SUFFIX = {"": 0, "K": 1, "M": 2, "B": 3, "T": 4}


def parse(text):
    """A big-number text as log10 (the game's own short forms: K, M, B, T, then two letters)."""
    m = re.fullmatch(r"([0-9.]+)([A-Za-z]*)", text)
    num, suf = float(m.group(1)), m.group(2)
    if suf in SUFFIX:
        e = SUFFIX[suf]
    elif len(suf) == 1:
        e = 5 + ord(suf) - ord("a")
    else:
        e = 5 + 26 * (ord(suf[0]) - ord("a")) + ord(suf[1]) - ord("a")
    return math.log10(num) + 3 * e


def top_level(price, mult):
    """The ladder's length: the first multiple of 1000 whose last price passes 1e300."""
    k = (300 - parse(price)) / math.log10(mult) + 1
    return int(math.ceil(k / 1000.0)) * 1000


def tables():
    text = open(SCENE).read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    scene = json.loads(text)
    prices, mults = {}, {}

    def walk(node):
        for c in node.get("components", []):
            if c.get("type") == "StartPrices" and "bussinesType" in c:
                prices[c["bussinesType"]] = c["prices"]
            if c.get("type") == "BussinesCostMultiplier":
                mults[c["bussinesType"]] = c["multipliers"]
        for ch in node.get("children", []):
            walk(ch)

    for o in scene["objects"]:
        walk(o)
    return prices, mults


def row_milestones(top):
    m = []
    def add(level, speed, multi):
        if level <= top:
            m.append({"level": level, "speed": speed, "multi": multi})
    for level, speed, multi in [(10, False, 2), (25, True, 2), (50, False, 3), (75, False, 2), (100, True, 2),
                                (150, False, 3), (200, True, 2), (250, False, 3), (300, True, 2), (350, False, 3),
                                (400, True, 2), (500, False, 5)]:
        add(level, speed, multi)
    for level in range(600, 1001, 100):
        add(level, False, 5 if level == 1000 else 3)
    for level in range(1250, 5001, 250):
        add(level, False, 5 if level % 1000 == 0 else 3)
    for level in range(5500, top + 1, 500):
        add(level, False, 3)
    return m


def synergies():
    s = [{"level": l, "speed": sp, "multi": mu} for l, sp, mu in
         [(25, True, 2), (50, False, 2), (100, True, 2), (150, False, 3), (200, False, 3), (300, True, 2),
          (400, False, 3), (500, False, 5)]]
    s += [{"level": l, "speed": False, "multi": 3} for l in range(750, 5001, 250)]
    return s


def main():
    prices, mults = tables()
    children = []
    for t in ("GOOD", "BAD"):
        rows = []
        for n in range(10):
            m = row_milestones(top_level(prices[t][n], mults[t][n]))
            if t == "BAD":
                for level, multi in ((100, 3), (1000, 5)):
                    m.append({"level": level, "speed": False, "multi": multi, "special": True, "type": "GOOD", "business": n})
                m.sort(key=lambda u: u["level"])
            rows.append({"name": "Row%d" % n, "components": [{"type": "UnlockList", "unlocks": m}]})
        children.append({"name": t, "components": [{"type": "UnlockList", "unlocks": synergies()}], "children": rows})
    doc = {"name": "UnlockManager", "components": [{"type": "UnlockManager"}], "children": children}
    lines = ["// Level milestones of the twenty income rows and the synergies of the GOOD and BAD lists.",
             "// Written by tools/gen_progress/gen_milestones.py; re-tune there and run it again."]
    body = json.dumps(doc, indent=1)
    # One milestone per line keeps the file short enough to read.
    body = re.sub(r"\{\n\s+\"level\": (\d+),\n\s+\"speed\": (\w+),\n\s+\"multi\": ([\d.]+)\n\s+\}",
                  r'{ "level": \1, "speed": \2, "multi": \3 }', body)
    body = re.sub(r"\{\n\s+\"level\": (\d+),\n\s+\"speed\": (\w+),\n\s+\"multi\": ([\d.]+),\n\s+\"special\": true,\n"
                  r"\s+\"type\": \"(\w+)\",\n\s+\"business\": (\d+)\n\s+\}",
                  r'{ "level": \1, "speed": \2, "multi": \3, "special": true, "type": "\4", "business": \5 }', body)
    open(OUT, "w").write("\n".join(lines) + "\n" + body + "\n")


if __name__ == "__main__":
    main()
