#!/usr/bin/env python3
"""Writes assets/Prefab/economy/Upgrades.json: the cash upgrades, one list sorted by price.

One manager per income row (GOOD row 0 at 3M, every other row at MANAGER_FACTOR times its start price, so the first one is
hired after about four minutes of play);
six revenue x3 steps per row (from 100 000 times its start price, then every 1000 times); a list-wide
revenue x3 for each list every 10^6 from 1B (GOOD) and 1T (BAD). Only kinds that change the game
are written: revenue factors and managers. Run from the repository root:
python3 tools/gen_progress/gen_upgrades.py
"""
import json
import math
import re

from gen_milestones import parse, tables  # noqa: E402

OUT = "assets/Prefab/economy/Upgrades.json"
MANAGER_FACTOR = 30000  # a row's manager costs this many times its start price (GOOD row 0 excepted)
SHORT = ["", "K", "M", "B", "T"]
FLAVOUR = ["better tools", "longer hours", "a second branch", "a famous brand", "golden contracts", "a world chain"]


def text(log10v):
    """A big-number text for 10^log10v, three significant digits."""
    e = int(math.floor(log10v / 3 + 1e-9))
    mant = 10 ** (log10v - 3 * e)
    mant = float("%.3g" % mant)
    if mant >= 1000:
        mant, e = mant / 1000, e + 1
    if e < 5:
        suffix = SHORT[e]
    else:
        j = e - 5
        suffix = chr(ord("a") + j // 26) + chr(ord("a") + j % 26)
    m = ("%g" % mant)
    return m + suffix


def names():
    src = re.sub(r"^\s*//.*$", "", open("assets/scenes/Usa.json").read(), flags=re.M)
    found = {}

    def walk(node):
        for c in node.get("components", []):
            if c.get("type") == "BussinesNames":
                found[c["bussinesType"]] = c["names"]
        for ch in node.get("children", []):
            walk(ch)

    for o in json.loads(src)["objects"]:
        walk(o)
    return found


def main():
    prices, _ = tables()
    nm = names()
    ups = []
    for t in ("GOOD", "BAD"):
        for n in range(10):
            start = parse(prices[t][n])
            mgr = math.log10(3000000) if (t, n) == ("GOOD", 0) else start + math.log10(MANAGER_FACTOR)
            ups.append((mgr, {"price": text(mgr), "special": True, "type": "MANAGER", "bussinesType": t,
                              "bussinesNumber": n, "story": "A manager runs the " + nm[t][n]}))
            for j in range(6):
                p = start + 5 + 3 * j
                ups.append((p, {"price": text(p), "multi": 3, "bussinesType": t, "bussinesNumber": n,
                                "story": nm[t][n] + ": " + FLAVOUR[j]}))
        first = 9 if t == "GOOD" else 12
        for k in range(6):
            p = first + 6 * k
            label = "Every good business" if t == "GOOD" else "Every evil scheme"
            ups.append((p, {"price": text(p), "multi": 3, "bussinesType": t, "isAll": True,
                            "story": label + " pays more"}))
    # Ordered by the price as the game reads it (the text), so the list is sorted in the game's terms.
    ups.sort(key=lambda x: parse(x[1]["price"]))
    doc = {"name": "UpgradeSegregater", "components": [{"type": "UpgradeSegregater", "upgrades": [u for _, u in ups]}]}
    body = json.dumps(doc, indent=1)
    body = re.sub(r"\{\n\s+(\"price\"[^{}]*?)\n\s+\}", lambda m: "{ " + re.sub(r",\n\s+", ", ", m.group(1)) + " }", body)
    header = ["// The cash upgrades, sorted by price: a manager for each income row, revenue steps per row and",
              "// for each list. Written by tools/gen_progress/gen_upgrades.py; re-tune there and run it again.",
              "// Each upgrade's bought flag is stored by its place in this list."]
    open(OUT, "w").write("\n".join(header) + "\n" + body + "\n")


if __name__ == "__main__":
    main()
