#!/usr/bin/python3
"""Draws the pictures of the patient-test pages (insert-card and heating animations, animal choices,
the Next, Previous-step and Start buttons, the add-sample instructions) with the standard library
and the shapes of make-icons.py.

    src/Resource/Icon/make-detect-icons.py

Run it again after changing a shape and commit the files.
"""
import math
import os
import runpy
import struct
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

circle, rounded_box, outline, polyline, render, chevron, rgb = (
    icons.circle, icons.rounded_box, icons.outline, icons.polyline, icons.render, icons.chevron, icons.rgb)
ring, polygon, drop, intersect, rasterize = icons.ring, icons.polygon, icons.drop, icons.intersect, icons.rasterize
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


def sub_blocks(data):
    """GIF image data: blocks of at most 255 bytes, each after its length, and the end block."""
    out = b''
    for i in range(0, len(data), 255):
        block = data[i:i + 255]
        out += bytes((len(block),)) + block
    return out + b'\x00'


def save_gif(name, data):
    with open(os.path.join(here, name), 'wb') as f:
        f.write(data + b'\x3B')


def lzw(indices, min_size):
    """GIF's variable-length LZW code of a list of palette indices (the data sub-blocks' bytes)."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0
    size, table, next_code = min_size + 1, {}, end + 1

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    emit(clear)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if next_code < 4094:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            size, table, next_code = min_size + 1, {}, end + 1
        prefix = k
    emit(prefix)
    emit(end)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def write_smooth_gif(name, size, frames, delay_cs):
    """frames: lists of layers (as make-icons.py's rasterize takes them, exact shapes), smoothed and
    painted over white. The first frame is stored whole, each further one as the rectangle that
    changed; the animation loops."""
    w, h = size
    images = []
    for layers in frames:
        rows = rasterize(size, [(lambda x, y: -1, WHITE)] + layers, exact=True)
        images.append([tuple(row[i:i + 3]) for row in rows for i in range(0, 4 * w, 4)])
    step = 1
    while True:
        quant = lambda c: tuple(min(255, (v // step) * step + step // 2) for v in c) if step > 1 else c
        palette = sorted({quant(c) for image in images for c in image})
        if len(palette) <= 256:
            break
        step *= 2
    index = {c: i for i, c in enumerate(palette)}
    palette += [(0, 0, 0)] * (256 - len(palette))
    out = bytearray(b'GIF89a' + struct.pack('<HHBBB', w, h, 0xF7, 0, 0))  # 256-colour global table
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'
    previous = None
    for image in images:
        pixels = [index[quant(c)] for c in image]
        x0, y0, x1, y1 = 0, 0, w, h
        if previous is not None:
            changed = [i for i in range(w * h) if pixels[i] != previous[i]] or [0]
            xs, ys = [i % w for i in changed], [i // w for i in changed]
            x0, y0, x1, y1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
        part = [pixels[y * w + x] for y in range(y0, y1) for x in range(x0, x1)]
        previous = pixels
        out += b'\x21\xF9\x04\x04' + struct.pack('<H', delay_cs) + b'\x00\x00'  # keep what is drawn
        out += b'\x2C' + struct.pack('<HHHHB', x0, y0, x1 - x0, y1 - y0, 0)
        out += bytes((8,))
        data = lzw(part, 8)
        out += sub_blocks(data)
    save_gif(name, out)


def wave(cx, top, bottom, amplitude, period, phase, width):
    """A rising heat line: a vertical sine between top and bottom."""
    n = 24
    pts = [(cx + amplitude * math.sin(2 * math.pi * y / period + phase), y)
           for y in (top + (bottom - top) * i / n for i in range(n + 1))]
    return polyline(pts, width)


def heating_frame(step, steps):
    """The heater with a card on it, heat rising, a thermometer filling (720 x 480)."""
    layers = [(rounded_box(0, 0, 720, 480, 20), FIELD)]
    # The heater and the card on it.
    layers += [(rounded_box(150, 336, 510, 400, 16), BUTTON), (rounded_box(150, 324, 510, 344, 8), ACCENT),
               (rounded_box(200, 290, 460, 326, 8), WHITE), (outline(rounded_box(200, 290, 460, 326, 8), 3), TEXT),
               (ring(290, 308, 9, 4), ACCENT), (rounded_box(370, 299, 420, 317, 3), TEXT)]
    waves_box = (210, 90, 450, 290)
    phase = 2 * math.pi * step / steps
    for cx in (250, 330, 410):
        layers.append((wave(cx, 110, 262, 11, 76, phase, 8), ACCENT, waves_box))
    # The thermometer.
    therm_box = (530, 60, 660, 420)
    tube = union(rounded_box(568, 80, 608, 360, 20), circle(588, 370, 32))
    level = 320 - (320 - 120) * (step + 1) / steps
    layers += [(tube, WHITE, therm_box), (outline(tube, 4), TEXT, therm_box),
               (circle(588, 370, 22), ACCENT, therm_box), (rounded_box(578, level, 598, 372, 10), ACCENT, therm_box)]
    for y in range(120, 321, 50):
        layers.append((polyline([(620, y), (640, y)], 4), TEXT, therm_box))
    return layers


def syringe(cx, top, bottom, up, fill_from):
    """A syringe without needle, nozzle up or down; blood from fill_from to the plunger end."""
    barrel = rounded_box(cx - 20, top, cx + 20, bottom, 6)
    box = (cx - 40, top - 16, cx + 40, bottom + 16)
    if up:
        nozzle, flange, rod = rounded_box(cx - 7, top - 12, cx + 7, top + 1, 3), bottom, bottom + 10
        blood = rounded_box(cx - 17, fill_from, cx + 17, bottom - 3, 4)
    else:
        nozzle, flange, rod = rounded_box(cx - 7, bottom - 1, cx + 7, bottom + 12, 3), top, top - 10
        blood = rounded_box(cx - 17, top + 3, cx + 17, fill_from, 4)
    return [(barrel, WHITE, box), (blood, ACCENT, box), (outline(barrel, 3), TEXT, box), (nozzle, TEXT, box),
            (polyline([(cx - 32, flange), (cx + 32, flange)], 5), TEXT, box),
            (polyline([(cx, flange), (cx, rod)], 7), TEXT, box)]


def analyser_with_card(top):
    """The analyser from the front, a card in its slot, a drop falling into the card's well."""
    box = (60, top, 480, top + 250)
    body = rounded_box(80, top + 110, 460, top + 240, 24)
    card = rounded_box(200, top + 40, 340, top + 128, 8)
    return [(body, WHITE, box), (outline(body, 3), BORDER, box),
            (rounded_box(110, top + 150, 250, top + 212, 10), BORDER, box), (circle(400, top + 181, 18), ACCENT, box),
            (card, WHITE, box), (outline(card, 3), TEXT, box), (ring(250, top + 70, 14, 4), ACCENT, box),
            (rounded_box(290, top + 90, 322, top + 116, 3), TEXT, box),
            (rounded_box(170, top + 122, 370, top + 134, 6), TEXT, box),
            (drop(250, top - 6, top + 40, 24), ACCENT, box)]


def card_strip(y):
    box = (550, y - 2, 670, y + 14)
    return [(rounded_box(560, y, 660, y + 12, 5), BORDER, box), (circle(610, y + 6, 4), ACCENT, box)]


def fresh_blood(height):
    """Fresh whole blood (720 x height, over the tip box's grey): step 1 needle off and air out,
    step 2 a drop from the syringe held over the card, then where the drop goes."""
    layers = syringe(610, 46, 110, True, 68)
    layers += [(ring(604, 57, 4, 2.2), TEXT), (ring(616, 54, 3, 2.2), TEXT),
               (polyline([(610, 29), (610, 12)], 3), TEXT), (polyline([(603, 19), (610, 12), (617, 19)], 3), TEXT),
               (polyline([(650, 28), (657, 38)], 10), BUTTON), (polyline([(657, 38), (680, 70)], 2.5), BUTTON)]
    layers += syringe(610, 166, 214, False, 210)
    layers += [(drop(610, 231, 250, 13), ACCENT)] + card_strip(256)
    layers += [(ring(672, 190, 16, 3), TEXT), (polyline([(672, 190), (672, 180)], 3), TEXT),
               (rounded_box(667, 166, 677, 172, 1.5), TEXT)]
    return layers + analyser_with_card(height - 270)


def anti_blood(height):
    """Anticoagulated whole blood: step 1 the tube filled to its mark and turned over, step 2 a
    100 uL drop from the pipette, then where the drop goes."""
    tube = union(rounded_box(595, 32, 625, 105, 2), circle(610, 105, 15))
    inner = union(rounded_box(598, 35, 622, 105, 1), circle(610, 105, 12))
    box = (560, 10, 710, 135)
    layers = [(tube, WHITE, box), (intersect(inner, lambda x, y: 66 - y), ACCENT, box), (outline(tube, 3), TEXT, box),
              (polyline([(586, 66), (634, 66)], 2.5), TEXT, box), (rounded_box(591, 20, 629, 34, 4), BUTTON, box)]
    arc = intersect(ring(664, 76, 24, 3.5), lambda x, y: 664 - x)
    layers += [(arc, TEXT, box), (polyline([(672, 45), (664, 52), (672, 59)], 3.5), TEXT, box),
               (polyline([(672, 93), (664, 100), (672, 107)], 3.5), TEXT, box)]
    pbox = (560, 140, 680, 270)
    tip = polygon([(601, 204), (619, 204), (612, 234), (608, 234)])
    layers += [(rounded_box(597, 150, 623, 206, 9), BUTTON, pbox), (rounded_box(603, 144, 617, 152, 3), TEXT, pbox),
               (tip, WHITE, pbox), (outline(tip, 2), TEXT, pbox), (drop(610, 236, 253, 12), ACCENT, pbox)]
    layers += card_strip(256)
    return layers + analyser_with_card(height - 270)


INSERT_STEPS = 8


def insert_card_frame(step):
    """The analyser seen from the front and above, a card over its slot moving down into it."""
    layers = [(rounded_box(0, 0, 720, 480, 20), FIELD)]
    inserted = step == INSERT_STEPS - 1
    # The top of the analyser, the slot in it, the front with its screen and lamp.
    top = polygon([(190, 300), (530, 300), (590, 346), (130, 346)])
    front = rounded_box(130, 340, 590, 436, 14)
    layers += [(top, DISABLED, (120, 290, 600, 350)), (outline(top, 3), TEXT, (120, 290, 600, 350)),
               (front, WHITE, (120, 330, 600, 446)), (outline(front, 3), TEXT, (120, 330, 600, 446)),
               (rounded_box(170, 362, 330, 414, 8), BORDER, (160, 352, 340, 424)),
               (circle(530, 388, 16), ACCENT if inserted else BORDER, (504, 362, 556, 414))]
    slot = rounded_box(246, 314, 474, 330, 8)
    layers.append((slot, TEXT, (236, 304, 484, 340)))
    # The card, its lower part gone into the slot: a code at its top, the sample well under it.
    bottom = 240 + (324 - 240) * min(step, INSERT_STEPS - 2) / (INSERT_STEPS - 2)
    card_top = bottom - 210
    clip = lambda x, y: y - 322
    card = rounded_box(272, card_top, 448, bottom, 12)
    cbox = (262, card_top - 10, 458, 332)
    layers += [(intersect(card, clip), WHITE, cbox), (intersect(outline(card, 4), clip), TEXT, cbox),
               (rounded_box(334, card_top + 24, 386, card_top + 76, 4), TEXT, cbox),
               (rounded_box(346, card_top + 36, 374, card_top + 64, 2), WHITE, cbox),
               (rounded_box(354, card_top + 44, 366, card_top + 56, 1), TEXT, cbox),
               (intersect(ring(360, card_top + 124, 20, 6), clip), ACCENT, cbox),
               (intersect(polyline([(360, card_top + 150), (360, card_top + 196)], 8), clip), ACCENT, cbox)]
    if inserted:
        layers.append((outline(rounded_box(238, 306, 482, 338, 16), 4), ACCENT, (230, 298, 490, 346)))
    else:
        # An arrow beside the card, down towards the slot.
        abox = (510, 100, 590, 270)
        layers += [(polyline([(550, 120), (550, 250)], 10), ACCENT, abox),
                   (polyline([(522, 222), (550, 252), (578, 222)], 10), ACCENT, abox)]
    return layers


def draw_new():
    # Previous step and Start (32 x 32, in the text buttons): normal, pressed, disabled.
    play = [(11, 7), (11, 25), (25, 16)]
    for state, suffix, colour in (('normal', '', BUTTON), ('click', '_clicked', WHITE), ('grey', '_disable', DISABLED)):
        render('PreviousStep%s.png' % suffix, (32, 32),
               [(union(polyline([(9, 16), (24, 16)], 3), polyline([(15, 9), (8, 16), (15, 23)], 3)), colour)])
        render('pushButton_startDetection_%s.png' % state, (32, 32),
               [(union(polygon(play), polyline(play + play[:1], 3)), colour)])
    # Add-sample instructions: the size of the tip box of each page.
    render('FreshBlood.png', (720, 588), fresh_blood(588), exact=True)
    render('AntiBlood.png', (720, 573), anti_blood(573), exact=True)
    # Heating (720 x 480, the picture box of the page).
    steps = 8
    write_smooth_gif('detect_heating.gif', (720, 480), [heating_frame(i, steps) for i in range(steps)], 25)


def main():
    for name, glyph in (('cat', cat), ('dog', dog), ('horse', horse), ('other', paw)):
        render('%sFour_true.png' % name, (205, 185), tile(True) + glyph(ACCENT))
        render('%sFour_false.png' % name, (205, 185), tile(False) + glyph(BUTTON))
    # Next: a right arrow, as the OK and Cancel pictures are drawn.
    for state, colour in (('normal', BUTTON), ('click', WHITE), ('grey', DISABLED)):
        render('pushButton_next_%s.png' % state, (32, 32), [(chevron('right', 32, 3.0), colour)])
    # Insert card (720 x 480, the picture box of the page): the card slides into the slot, then the
    # slot and the lamp light up.
    frames = [insert_card_frame(i) for i in range(INSERT_STEPS)]
    write_smooth_gif('detect_insertCard.gif', (720, 480), frames + [frames[-1]] * 4, 20)
    draw_new()


if __name__ == '__main__':
    main()
