#!/usr/bin/env python3
"""Prints the screen point (logical pixels) of a window in a window tree
written by penvesta-script's `tree`: the centre of the first visible window
of CLASS that shows TEXT (any, when TEXT is left out), moved by DX DY from
its top-left corner when they are given instead of the centre."""
import json
import sys


def walk(window):
    yield window
    for child in window["children"]:
        yield from walk(child)


def main():
    path, cls = sys.argv[1], sys.argv[2]
    text = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] != "-" else None
    offset = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) > 5 else None
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    for top in tree:
        for w in walk(top):
            if w["class"] != cls or not w["visible"]:
                continue
            if text is not None and w["caption"] != text and not any(t["text"] == text for t in w["texts"]):
                continue
            x, y, width, height = w["rect"]
            if offset:
                print(x + offset[0], y + offset[1])
            else:
                print(x + width // 2, y + height // 2)
            return 0
    print(f"no visible {cls} showing {text}", file=sys.stderr)
    return 1


sys.exit(main())
