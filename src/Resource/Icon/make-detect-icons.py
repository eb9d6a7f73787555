#!/usr/bin/python3
"""Draws the pictures of the patient-test pages (insert-card animation, animal choices, the Next
button) with the standard library and the shapes of make-icons.py.

    src/Resource/Icon/make-detect-icons.py

Run it again after changing a shape and commit the files.
"""
import importlib.util
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
module_spec = importlib.util.spec_from_file_location('icons', os.path.join(here, 'make-icons.py'))
icons = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(icons)

circle, rounded_box, outline, polyline, render, chevron, rgb = (
    icons.circle, icons.rounded_box, icons.outline, icons.polyline, icons.render, icons.chevron, icons.rgb)
ACCENT, TEXT, BUTTON, BORDER, DISABLED, WHITE = (
    icons.ACCENT, icons.TEXT, icons.BUTTON, icons.BORDER, icons.DISABLED, icons.WHITE)
PALE = rgb('F8E1E0')
FIELD = rgb('F5F5F5')


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** 0.5 * min(rx, ry) - min(rx, ry)


# Animal heads in a 205 x 185 tile, drawn in its upper part (the name sits over the lower part).
def cat(c):
    head = circle(102, 70, 34)
    ears = union(polyline([(74, 52), (76, 24), (96, 40)], 8), polyline([(130, 52), (128, 24), (108, 40)], 8))
    return [(union(head, ears), c), (circle(90, 66, 4.5), WHITE), (circle(114, 66, 4.5), WHITE),
            (polyline([(96, 84), (102, 88), (108, 84)], 3), WHITE)]


def dog(c):
    head = ellipse(102, 72, 32, 36)
    ears = union(ellipse(66, 70, 11, 26), ellipse(138, 70, 11, 26))
    return [(union(head, ears), c), (circle(90, 64, 4.5), WHITE), (circle(114, 64, 4.5), WHITE),
            (ellipse(102, 86, 9, 6), WHITE)]


def horse(c):
    head = polyline([(120, 30), (86, 70), (80, 100), (98, 104), (124, 66)], 22)
    ear = polyline([(118, 34), (126, 16)], 8)
    mane = polyline([(128, 34), (140, 60), (136, 92)], 7)
    return [(union(head, ear, mane), c), (circle(106, 52, 4), WHITE)]


def paw(c):
    pad = ellipse(102, 86, 24, 19)
    toes = union(circle(76, 58, 10), circle(94, 44, 10), circle(112, 44, 10), circle(128, 58, 10))
    return [(union(pad, toes), c)]


def tile(checked):
    box = rounded_box(2, 2, 203, 183, 20)
    if checked:
        return [(box, PALE), (outline(box, 3), ACCENT)]
    return [(box, FIELD), (outline(box, 2), BORDER)]


def write_gif(name, size, frames, delay_cs):
    """frames: lists of (shape, colour) drawn without smoothing over a white background."""
    w, h = size
    palette = [WHITE[:3]]
    for layers in frames:
        for _, colour in layers:
            if colour[:3] not in palette:
                palette.append(colour[:3])
    while len(palette) < 128:
        palette.append((0, 0, 0))
    out = bytearray(b'GIF89a' + struct.pack('<HHBBB', w, h, 0xF6, 0, 0))  # 128-colour global table
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop for ever
    for layers in frames:
        pixels = []
        for py in range(h):
            for px in range(w):
                index = 0
                for shape, colour in layers:
                    if shape(px + 0.5, py + 0.5) <= 0:
                        index = palette.index(colour[:3])
                pixels.append(index)
        out += b'\x21\xF9\x04\x04' + struct.pack('<H', delay_cs) + b'\x00\x00'
        out += b'\x2C' + struct.pack('<HHHHB', 0, 0, w, h, 0)
        out += bytes((7,))  # minimum code size: codes of 8 bits, clear 128, end 129
        # Each literal as its own code; a clear code before the table would widen the codes.
        codes = []
        for i, p in enumerate(pixels):
            if i % 120 == 0:
                codes.append(128)
            codes.append(p)
        codes.append(129)
        data = bytes(codes)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out += bytes((len(block),)) + block
        out += b'\x00'
    out += b'\x3B'
    with open(os.path.join(here, name), 'wb') as f:
        f.write(out)


def main():
    for name, glyph in (('cat', cat), ('dog', dog), ('horse', horse), ('other', paw)):
        render('%sFour_true.png' % name, (205, 185), tile(True) + glyph(ACCENT))
        render('%sFour_false.png' % name, (205, 185), tile(False) + glyph(BUTTON))
    # Next: a right arrow, as the OK and Cancel pictures are drawn.
    for state, colour in (('normal', BUTTON), ('click', WHITE), ('grey', DISABLED)):
        render('pushButton_next_%s.png' % state, (32, 32), [(chevron('right', 32, 3.0), colour)])
    # Insert card: the card slides down into the analyser's slot, then the slot lights up.
    slot = rounded_box(40, 96, 140, 108, 4)
    frames = []
    for step in range(8):
        top = 8 + step * 9
        card = rounded_box(62, top, 118, top + 50, 5)
        code = rounded_box(78, top + 10, 102, top + 28, 2)
        lit = step == 7
        frames.append([(rounded_box(20, 90, 160, 116, 8), BORDER), (slot, ACCENT if lit else TEXT),
                       (card, WHITE), (outline(card, 2), ACCENT), (code, TEXT)])
    write_gif('detect_insertCard.gif', (180, 120), frames, 25)


if __name__ == '__main__':
    main()
