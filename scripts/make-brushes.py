#!/usr/bin/env python3
"""Writes the terrain brushes into assets/Brushes/: white pictures whose alpha is the brush's
strength, one pixel per terrain sample. Crater.png presses the crater (deepest in the middle,
nothing at the rim); Paint.png paints the dug sand a little wider than the crater."""
import math
import os
import struct
import zlib


def png(path, width, height, alpha):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(struct.pack("BBBB", 255, 255, 255, alpha(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def bowl(size, power):
    centre = (size - 1) / 2.0
    radius = size / 2.0

    def alpha(x, y):
        r = math.hypot(x - centre, y - centre) / radius
        return int(round(255 * max(0.0, 1.0 - r * r) ** power))

    return alpha


here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "assets", "Brushes")
os.makedirs(out, exist_ok=True)
png(os.path.join(out, "Crater.png"), 5, 5, bowl(5, 1.0))
png(os.path.join(out, "Paint.png"), 7, 7, bowl(7, 0.5))
