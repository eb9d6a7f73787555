#!/usr/bin/python3
"""Draws the boot screen's pictures with the standard library.

    src/Resource/Icon/make-boot-icons.py

- progressSlider_back.png, progressSlider_front.png, progressSlider_circle.png: the progress
  slider's groove, its passed part and its handle (PNG, drawn by make-icons.py's renderer);
- 20230302/bootlogo.bmp: the built-in boot logo (800 x 1280, 8-bit palette, RLE8), a plain
  picture in the program's palette, used when no regional logo is installed.
Run it again after changing a shape and commit the pictures.
"""
import math
import os
import runpy
import struct
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))


def slider():
    groove = icons.rounded_box(0, 0, 64, 16, 8)
    icons.render('progressSlider_back.png', (64, 16), [(groove, icons.rgb('E6E6E6'))])
    icons.render('progressSlider_front.png', (64, 16), [(groove, icons.ACCENT)])
    disc = icons.circle(8, 8, 7.5)
    icons.render('progressSlider_circle.png', (16, 16),
                 [(disc, icons.WHITE), (icons.outline(disc, 2.5), icons.ACCENT)])


def bootlogo():
    w, h = 800, 1280
    white = (255, 255, 255)
    accent = icons.ACCENT[:3]
    grey = icons.TEXT[:3]
    # Palette: 0..127 white to accent, 128..255 white to grey (coverage steps).
    palette = []
    for i in range(128):
        t = i / 127
        palette.append(tuple(round(white[c] + (accent[c] - white[c]) * t) for c in range(3)))
    for i in range(128):
        t = i / 127
        palette.append(tuple(round(white[c] + (grey[c] - white[c]) * t) for c in range(3)))

    ring = icons.ring(400, 520, 130, 26)
    cross_v = icons.rounded_box(386, 450, 414, 590, 6)
    cross_h = icons.rounded_box(330, 506, 470, 534, 6)
    bar = icons.rounded_box(250, 760, 550, 776, 8)

    def coverage(shape, x, y):
        if shape(x + 0.5, y + 0.5) > 2:
            return 0.0
        hits = 0
        for sy in range(4):
            for sx in range(4):
                if shape(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) <= 0:
                    hits += 1
        return hits / 16

    def red(x, y):
        return min(ring(x, y), cross_v(x, y), cross_h(x, y))

    rows = []
    for y in range(h):
        row = bytearray(w)
        if 380 <= y <= 660 or 756 <= y <= 780:
            for x in range(240, 560):
                c = coverage(red, x, y)
                if c > 0:
                    row[x] = round(c * 127)
                    continue
                c = coverage(bar, x, y)
                if c > 0:
                    row[x] = 128 + round(c * 127)
        rows.append(bytes(row))

    # RLE8, bottom row first: encoded runs only (each row ends with 00 00, the picture 00 01).
    data = bytearray()
    for row in reversed(rows):
        x = 0
        while x < w:
            v = row[x]
            n = 1
            while x + n < w and row[x + n] == v and n < 255:
                n += 1
            data += bytes((n, v))
            x += n
        data += b'\x00\x00'
    data[-2:] = b'\x00\x01'

    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(pal)
    header = b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 1, len(data), 2835, 2835, 256, 0)
    path = os.path.join(here, '20230302', 'bootlogo.bmp')
    with open(path, 'wb') as f:
        f.write(header + info + pal + bytes(data))


if __name__ == '__main__':
    slider()
    bootlogo()
