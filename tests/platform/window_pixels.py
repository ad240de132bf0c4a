#!/usr/bin/env python3
"""Compares a window dump (xwd, 24 or 32 bits a pixel) with a PNG picture
(8-bit RGB or RGBA, as the script driver's `shot` writes): prints how many
pixels differ and exits 1 when any does or the sizes differ.

usage: window_pixels.py WINDOW.xwd SHOT.png"""
import struct
import sys
import zlib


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
    data = open(path, "rb").read()
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour = header[0], header[1], header[2], header[3]
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"{path}: only 8-bit RGB or RGBA is read")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([(line[x * step] << 16) | (line[x * step + 1] << 8) | line[x * step + 2] for x in range(width)])
        previous = line
    return width, height, rows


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
