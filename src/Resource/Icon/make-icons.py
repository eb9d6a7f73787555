#!/usr/bin/python3
"""Draws the user-interface icons of src/Resource/Icon (PNG, RGBA) with the standard library.

    src/Resource/Icon/make-icons.py

Each icon is a few shapes (circles, rounded boxes, stroked lines) rendered with 4 x 4
supersampling in the program's palette: accent #BE3731, text #4D4D4D, button #666666,
border #CCCCCC, disabled #E6E6E6. Run it again after changing a shape and commit the PNGs.
"""
import math
import os
import struct
import zlib

here = os.path.dirname(os.path.abspath(__file__))
SS = 4  # samples per pixel and axis


def rgb(text, alpha=255):
    text = text.lstrip('#')
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


ACCENT = rgb('BE3731')
TEXT = rgb('4D4D4D')
BUTTON = rgb('666666')
BORDER = rgb('CCCCCC')
DISABLED = rgb('E6E6E6')
WHITE = rgb('FFFFFF')
SUCCESS = rgb('2E9E5B')


# Shapes are functions (x, y) -> signed distance (negative inside).
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def rounded_box(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sd(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - radius
    return sd


def outline(shape, width):
    return lambda x, y: abs(shape(x, y) + width / 2) - width / 2


def polyline(points, width):
    segments = list(zip(points, points[1:]))

    def sd(x, y):
        best = 1e9
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best - width / 2
    return sd


def render(name, size, layers):
    """layers: list of (shape, colour) painted in order."""
    w, h = size
    rows = []
    for py in range(h):
        row = bytearray()
        for px in range(w):
            r = g = b = a = 0.0  # premultiplied
            for shape, colour in layers:
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if shape(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS) <= 0:
                            hits += 1
                if not hits:
                    continue
                cov = hits / (SS * SS) * colour[3] / 255
                r = colour[0] * cov + r * (1 - cov)
                g = colour[1] * cov + g * (1 - cov)
                b = colour[2] * cov + b * (1 - cov)
                a = cov + a * (1 - cov)
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row += bytes(4)
        rows.append(b'\x00' + bytes(row))
    path = os.path.join(here, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(b''.join(rows), 9)))
        f.write(chunk(b'IEND', b''))


def tick(scale, width, ox=0.0, oy=0.0):
    pts = [(0.27, 0.52), (0.44, 0.68), (0.74, 0.34)]
    return polyline([(ox + x * scale, oy + y * scale) for x, y in pts], width)


def cross(scale, width):
    a, b = 0.3 * scale, 0.7 * scale
    first = polyline([(a, a), (b, b)], width)
    second = polyline([(a, b), (b, a)], width)
    return lambda x, y: min(first(x, y), second(x, y))


def chevron(direction, size, width):
    s = size
    pts = {
        'down': [(0.25, 0.38), (0.5, 0.63), (0.75, 0.38)],
        'up': [(0.25, 0.62), (0.5, 0.37), (0.75, 0.62)],
        'left': [(0.6, 0.22), (0.35, 0.5), (0.6, 0.78)],
        'right': [(0.4, 0.22), (0.65, 0.5), (0.4, 0.78)],
    }[direction]
    return polyline([(x * s, y * s) for x, y in pts], width)


def exclamation(cx, cy, height, width):
    bar = polyline([(cx, cy - height * 0.5), (cx, cy + height * 0.18)], width)
    dot = circle(cx, cy + height * 0.45, width * 0.62)
    return lambda x, y: min(bar(x, y), dot(x, y))


def main():
    # Check boxes and radio buttons (32 x 32, drawn by border-image).
    box = rounded_box(2, 2, 30, 30, 6)
    render('checkBox_false.png', (32, 32), [(box, WHITE), (outline(box, 2), BORDER)])
    render('checkBox_true.png', (32, 32), [(box, ACCENT), (tick(32, 3.2), WHITE)])
    render('checkBox_false_disabled.png', (32, 32), [(box, DISABLED), (outline(box, 2), BORDER)])
    render('checkBox_true_disabled.png', (32, 32), [(box, BORDER), (tick(32, 3.2), WHITE)])
    disc = circle(16, 16, 14)
    render('radioButton_false.png', (32, 32), [(disc, WHITE), (outline(disc, 2), BORDER)])
    render('radioButton_true.png', (32, 32), [(disc, WHITE), (outline(disc, 2.4), ACCENT), (circle(16, 16, 7), ACCENT)])
    render('radioButton_false_disabled.png', (32, 32), [(disc, DISABLED), (outline(disc, 2), BORDER)])
    render('radioButton_true_disabled.png', (32, 32),
           [(disc, DISABLED), (outline(disc, 2), BORDER), (circle(16, 16, 7), BORDER)])
    # Switches (80 x 40).
    pill = rounded_box(1, 1, 79, 39, 19)
    render('switch-off.png', (80, 40), [(pill, BORDER), (circle(20, 20, 16), WHITE)])
    render('switch-on.png', (80, 40), [(pill, ACCENT), (circle(60, 20, 16), WHITE)])
    # Arrows (24 x 24, drawn by image: centred, never scaled up).
    render('arrow_down_normal.png', (24, 24), [(chevron('down', 24, 2.6), TEXT)])
    render('arrow_up_normal.png', (24, 24), [(chevron('up', 24, 2.6), TEXT)])
    render('arrow_down_click.png', (24, 24), [(chevron('down', 24, 2.6), ACCENT)])
    render('arrow_up_click.png', (24, 24), [(chevron('up', 24, 2.6), ACCENT)])
    render('arrow_left_normal.png', (24, 24), [(chevron('left', 24, 2.6), TEXT)])
    render('arrow_right_normal.png', (24, 24), [(chevron('right', 24, 2.6), TEXT)])
    # Button pictures (32 x 32): normal on white, pressed on #666666, disabled on #CCCCCC.
    for state, colour in (('normal', BUTTON), ('click', WHITE), ('grey', DISABLED)):
        render('pushButton_OK_%s.png' % state, (32, 32), [(tick(32, 3.0), colour)])
        render('pushButton_cancel_%s.png' % state, (32, 32), [(cross(32, 3.0), colour)])
    # Dialog signs (80 x 80): the tips sign of questions and warnings, the success sign.
    render('MaxTips.png', (80, 80), [(circle(40, 40, 38), ACCENT), (exclamation(40, 38, 40, 7), WHITE)])
    render('20230302/OK.png', (80, 80), [(circle(40, 40, 38), SUCCESS), (tick(80, 7, 0, 1), WHITE)])
    # File-list entries (40 x 32): a folder, and a picture with a mountain and a sun.
    tab = rounded_box(4, 5, 18, 12, 2)
    render('fileIcon.png', (40, 32), [(tab, TEXT), (rounded_box(4, 9, 36, 28, 3), TEXT)])
    sheet = rounded_box(6, 3, 34, 29, 3)
    render('pngIcon.png', (40, 32), [(sheet, WHITE), (outline(sheet, 2), TEXT),
                                     (polyline([(9, 25), (17, 15), (22, 21), (26, 17), (31, 25)], 2), ACCENT),
                                     (circle(27, 10, 3), ACCENT)])
    # Table-cell mark of an expired item (16 x 16).
    render('20230302/expired_clicked.png', (16, 16), [(circle(8, 8, 7.5), ACCENT), (exclamation(8, 7.6, 8, 1.8), WHITE)])


if __name__ == '__main__':
    main()
