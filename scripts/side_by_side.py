#!/usr/bin/env python3
"""Puts a screen shot at scale 1, enlarged pixel by pixel, beside the same
screen drawn at that scale, in one PNG for the docs.

    side_by_side.py SCALE ONE.png CRISP.png OUT.png [X Y W H]

X Y W H (logical pixels) crop both pictures to that part of the screen.
Standard library only: 8-bit RGB/RGBA PNGs as penvesta-script writes them.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, width, height, channels = 8, b'', 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), 'only 8-bit RGB or RGBA'
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = line
        rows.append([bytes(line[x * channels:x * channels + 3]) for x in range(width)])
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\x00' + b''.join(row) for row in rows)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        out.write(chunk(b'IEND', b''))


def main():
    scale = int(sys.argv[1])
    one, crisp = read_png(sys.argv[2]), read_png(sys.argv[3])
    x, y, w, h = (int(v) for v in sys.argv[5:9]) if len(sys.argv) >= 9 else (0, 0, len(one[0]), len(one))
    enlarged = [[one[y + j // scale][x + i // scale] for i in range(w * scale)] for j in range(h * scale)]
    drawn = [row[x * scale:(x + w) * scale] for row in crisp[y * scale:(y + h) * scale]]
    gap = [b'\x40\x40\x40'] * 12
    write_png(sys.argv[4], [a + gap + b for a, b in zip(enlarged, drawn)])


if __name__ == '__main__':
    main()
