#!/usr/bin/env python3
"""Compares a window dump (xwd, 24 or 32 bits a pixel) with a PNG picture
(8-bit RGB or RGBA, as the script driver's `shot` writes): prints how many
pixels differ and exits 1 when any does or the sizes differ.

usage: window_pixels.py WINDOW.xwd SHOT.png"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from side_by_side import read_png  # noqa: E402  (the PNG reader the docs' pictures use)


def xwd_pixels(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel; only 32 is read")
    start = size + colours * 12
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + 4 * width]
        fmt = "<" if byte_order == 0 else ">"
        rows.append([v & 0xFFFFFF for v in struct.unpack(f"{fmt}{width}I", line)])
    return width, height, rows


def png_pixels(path):
    rows = read_png(path)
    return len(rows[0]), len(rows), [[int.from_bytes(pixel, "big") for pixel in row] for row in rows]


def main():
    w1, h1, window = xwd_pixels(sys.argv[1])
    w2, h2, shot = png_pixels(sys.argv[2])
    if (w1, h1) != (w2, h2):
        print(f"sizes differ: window {w1} x {h1}, picture {w2} x {h2}")
        return 1
    differing = [(x, y) for y in range(h1) for x in range(w1) if window[y][x] != shot[y][x]]
    print(f"{len(differing)} of {w1 * h1} pixels differ" + (f", the first at {differing[0]}" if differing else ""))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
