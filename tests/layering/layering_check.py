#!/usr/bin/env python3
"""Fails when a source folder includes from a folder above it in the layering.

The layers, bottom to top: engine, framework, sdk, economy and world (which use each other),
account, payment, game (which ties everything together). Inside engine, framework and sdk the
folders have their own order (below). account and payment may take only the wallet from the
economy. Tests, benchmarks and tools may include anything.

Usage: layering_check.py [ROOT]      check the tree at ROOT (default: this checkout)
       layering_check.py --self-test check that the check catches what it must
"""
import os
import re
import sys
import tempfile

GROUP_RANK = {"engine": 0, "framework": 1, "sdk": 2, "economy": 3, "world": 3,
              "account": 4, "payment": 5, "game": 6}

# What each folder stands on directly, inside its own group; a group name means all its folders.
STANDS_ON = {
    "engine/core": [],
    "engine/data": ["engine/core"],
    "engine/store": ["engine/core"],
    "engine/net": ["engine/core"],
    "engine/input": ["engine/core"],
    "engine/render": ["engine/data", "engine/input"],
    "engine/ui": ["engine/render"],
    "engine/anim": ["engine/ui"],
    "engine/audio": ["engine/data"],
    "engine/physics": ["engine/data"],
    "engine/tween": ["engine/core"],
    "engine/java": ["engine/core"],
    "engine/pkgui": ["engine/ui"],
    "engine/app": ["engine/store", "engine/net", "engine/ui", "engine/anim", "engine/audio", "engine/physics"],
    "framework/util": [],
    "framework/core": ["framework/util"],
    "framework/tween": ["framework/core"],
    "framework/ui": ["framework/core", "framework/tween"],
    "framework/loading": ["framework/core"],
    "framework/shell": ["framework/ui", "framework/tween", "framework/loading"],
    "sdk/bridge": [],
    "sdk/ad": ["sdk/bridge"],
    "economy": ["world"],
    "world": ["economy"],
    "account": [],
    "payment": [],
    "game": [],
}

# Groups below a folder that it may take only the listed files from (the economy's wallet).
ONLY_FILES_FROM = {"account": {"economy", "world"}, "payment": {"economy", "world"}}
EXCEPTIONS = {
    "account": ["economy/GameWallet.h", "economy/IdleFloat.h"],
    "payment": ["economy/GameWallet.h", "economy/IdleFloat.h"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def closure(folder):
    seen, todo = set(), [folder]
    while todo:
        for dep in STANDS_ON.get(todo.pop(), []):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def folder_of(path):
    """'engine/core/Log.h' -> 'engine/core'; 'economy/X.h' -> 'economy'; None when not ours."""
    parts = path.split("/")
    if parts[0] not in GROUP_RANK:
        return None
    if len(parts) >= 3:
        return parts[0] + "/" + parts[1]
    return parts[0]


def verdict(src, inc_path, notes):
    """None when `src` (a folder) may include `inc_path`; otherwise the reason."""
    dst = folder_of(inc_path)
    if dst is None or dst == src:
        return None
    sg, dg = src.split("/")[0], dst.split("/")[0]
    if sg == "game":
        return None
    if inc_path in EXCEPTIONS.get(sg, []):
        return None
    if sg != dg:
        if dg in ONLY_FILES_FROM.get(sg, set()):
            return f"{src} may take only {', '.join(EXCEPTIONS[sg])} from {dg}"
        if GROUP_RANK[dg] < GROUP_RANK[sg]:
            return None
        if dst in closure(src):  # economy and world
            return None
        return f"{src} may not include from {dst} (above it)"
    if src not in STANDS_ON or dst not in STANDS_ON:
        notes.add(f"note: {src if src not in STANDS_ON else dst} is not in the layering table of {__file__}")
        return None
    if dst in closure(src):
        return None
    return f"{src} may not include from {dst} (not below it)"


def check(root):
    faults, notes = [], set()
    for group in GROUP_RANK:
        top = os.path.join(root, group)
        for dirpath, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp")):
                    continue
                file = os.path.join(dirpath, name)
                rel = os.path.relpath(file, root).replace(os.sep, "/")
                src = folder_of(rel)
                with open(file, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = verdict(src, m.group(1), notes)
                        if why:
                            faults.append(f"{rel}:{number}: includes \"{m.group(1)}\": {why}")
    return faults, notes


def self_test():
    cases = {
        "framework/shell/A.cpp": ('#include "sdk/bridge/Sdk.h"', True),
        "engine/core/B.cpp": ('#include "engine/ui/Text.h"', True),
        "framework/util/C.cpp": ('#include "framework/core/SPlayer.h"', True),
        "account/D.cpp": ('#include "economy/ForSaleObject.h"', True),
        "economy/E.cpp": ('#include "world/TextCenterer.h"', False),
        "world/F.cpp": ('#include "economy/GameWallet.h"', False),
        "account/G.cpp": ('#include "economy/GameWallet.h"', False),
        "game/H.cpp": ('#include "payment/Shop.h"', False),
        "engine/anim/I.cpp": ('#include "engine/render/Sprite.h"', False),
        "framework/ui/J.cpp": ('  #  include "framework/shell/UserLoginObj.h"', True),
        "sdk/ad/K.cpp": ('#include <economy/GameWallet.h>\n#include "SDL.h"', False),
    }
    failed = False
    for file, (line, bad) in cases.items():
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, file)
            os.makedirs(os.path.dirname(path))
            with open(path, "w") as f:
                f.write("// probe\n" + line + "\n")
            faults, _ = check(root)
            if bool(faults) != bad:
                print(f"self-test: {file} with {line!r}: expected {'a fault' if bad else 'no fault'}, got {faults}")
                failed = True
            elif bad and not faults[0].startswith(file + ":2: "):
                print(f"self-test: the fault does not name the file and line: {faults[0]}")
                failed = True
    print("self-test: " + ("FAILED" if failed else "ok"))
    return 1 if failed else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    faults, notes = check(root)
    for n in sorted(notes):
        print(n)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layering (see the table in {os.path.basename(__file__)})")
        return 1
    print("layering: every include goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
