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
WARNING = rgb('F5A623')
STRIP = rgb('EEEEEC')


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


def rasterize(size, layers, exact=False):
    """layers: list of (shape, colour) or (shape, colour, (x0, y0, x1, y1)) painted in order; a
    layer with a box touches only the pixels in it. With exact=True every shape is a true distance
    (or one that never overstates it), so a pixel whose centre lies well inside or outside is
    decided by one sample. Returns the rows of RGBA bytes."""
    w, h = size
    reach = 0.5 * math.sqrt(2) + 0.01
    rows = []
    for py in range(h):
        row = bytearray()
        for px in range(w):
            r = g = b = a = 0.0  # premultiplied
            for layer in layers:
                shape, colour = layer[0], layer[1]
                if len(layer) > 2 and layer[2]:
                    x0, y0, x1, y1 = layer[2]
                    if px + 1 <= x0 or px >= x1 or py + 1 <= y0 or py >= y1:
                        continue
                hits = -1
                if exact:
                    d = shape(px + 0.5, py + 0.5)
                    if d > reach:
                        continue
                    if d < -reach:
                        hits = SS * SS
                if hits < 0:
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
        rows.append(bytes(row))
    return rows


def render(name, size, layers, exact=False):
    """Writes the layers (see rasterize) as an RGBA PNG."""
    w, h = size
    rows = [b'\x00' + row for row in rasterize(size, layers, exact)]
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


def intersect(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def upward_wedge(cx, cy):
    """The quarter above (cx, cy) between the two diagonals."""
    return lambda x, y: max((x - cx + y - cy) / math.sqrt(2), (cx - x + y - cy) / math.sqrt(2))


def wifi_layers(level, failed=False):
    """Dot plus three arcs; the first `level` parts (of four) dark, the others light."""
    cx, cy = 16, 26
    parts = [circle(cx, cy, 2.6)] + [intersect(ring(cx, cy, r, 3), upward_wedge(cx, cy)) for r in (8, 14, 20)]
    layers = [(shape, TEXT if i < level else BORDER) for i, shape in enumerate(parts)]
    if failed:
        layers.append((polyline([(21, 17), (29, 25)], 2.6), ACCENT))
        layers.append((polyline([(21, 25), (29, 17)], 2.6), ACCENT))
    return layers


def gear(cx, cy, outer, inner, teeth, hole):
    def sd(x, y):
        angle = math.atan2(y - cy, x - cx)
        wave = 0.5 + 0.5 * math.copysign(1, math.cos(teeth * angle))
        radius = inner + (outer - inner) * wave
        return math.hypot(x - cx, y - cy) - radius
    ring_shape = sd
    return lambda x, y: max(ring_shape(x, y), -(math.hypot(x - cx, y - cy) - hole))


def scaled(shape, k):
    """`shape` drawn k times larger."""
    return lambda x, y: shape(x / k, y / k) * k


def polygon(points):
    """A filled polygon: signed distance to its edges, negative inside (even-odd rule)."""
    edges = list(zip(points, points[1:] + points[:1]))
    outline_shape = polyline(points + points[:1], 0)

    def sd(x, y):
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        d = outline_shape(x, y)
        return -d if inside else d
    return sd


def drop(cx, top, bottom, width):
    """A drop: a circle at the bottom under a point, the sides tangent to the circle."""
    r = width / 2
    ccy = bottom - r
    h = ccy - top
    # Tangent points of the lines from the tip to the circle.
    a = math.asin(r / h)
    tx, ty = r * math.cos(a), ccy - r * math.sin(a)
    return union(circle(cx, ccy, r), polygon([(cx, top), (cx + tx, ty), (cx, ccy), (cx - tx, ty)]))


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

    # Main window: status bar (32 x 32 on the bar's grey).
    render('statusBar_Udisk.png', (32, 32), [(rounded_box(9, 12, 23, 30, 2.5), TEXT),
                                             (rounded_box(11.5, 3, 20.5, 12.5, 1), TEXT),
                                             (rounded_box(13, 5.5, 15, 8, 0.3), WHITE),
                                             (rounded_box(17, 5.5, 19, 8, 0.3), WHITE)])
    render('statusBar_network.png', (32, 32), [(rounded_box(11, 3, 21, 11, 1.5), TEXT),
                                               (polyline([(16, 11), (16, 16), (7, 16), (7, 21)], 2), TEXT),
                                               (polyline([(16, 16), (25, 16), (25, 21)], 2), TEXT),
                                               (rounded_box(2, 21, 12, 29, 1.5), TEXT),
                                               (rounded_box(20, 21, 30, 29, 1.5), TEXT)])
    paper = rounded_box(9, 18, 23, 29, 1)
    render('statusBar_printer.png', (32, 32),
           [(outline(rounded_box(9, 3, 23, 12, 1), 2), TEXT), (rounded_box(3, 10, 29, 23, 3), TEXT),
            (paper, WHITE), (outline(paper, 2), TEXT), (circle(25, 14, 1.4), WHITE)])
    render('20230302/Lis_state.png', (32, 32), [(rounded_box(3, 5, 29, 27, 3), TEXT),
                                                (polyline([(8, 12), (22, 12)], 2.2), WHITE),
                                                (polyline([(19, 9), (23, 12), (19, 15)], 2.2), WHITE),
                                                (polyline([(24, 20), (10, 20)], 2.2), WHITE),
                                                (polyline([(13, 17), (9, 20), (13, 23)], 2.2), WHITE)])
    for level in range(5):
        render('wifi-%d.png' % level, (32, 32), wifi_layers(level))
    render('wifi-failed.png', (32, 32), wifi_layers(0, failed=True))
    render('20230302/fault_level_stop.png', (32, 32), [(circle(16, 16, 14), ACCENT), (exclamation(16, 15, 16, 3.2), WHITE)])
    triangle = polygon([(16, 3), (2, 28), (30, 28)])
    render('20230302/fault_level_warning.png', (32, 32), [(triangle, WARNING), (outline(triangle, 2.5), WARNING),
                                                          (exclamation(16, 18, 11, 2.6), WHITE)])
    # Navigation bar: dotted divider (3 x 120), button backgrounds (250 x 120) and indicators (56 x 56).
    dots = lambda x, y: math.hypot(x - 1.5, (y % 8) - 4) - 1.2
    render('navigation_Divider_Dotted.png', (3, 120), [(dots, BORDER)])
    glyphs = {
        'Detection': drop(28, 4, 52, 32),
        'Review': union(outline(rounded_box(10, 6, 46, 50, 4), 3.5), polyline([(18, 19), (38, 19)], 3.5),
                        polyline([(18, 28), (38, 28)], 3.5), polyline([(18, 37), (30, 37)], 3.5)),
        'Settings': gear(28, 28, 24, 18, 8, 8),
    }
    for name, glyph in glyphs.items():
        render('navigation_%s_normal.png' % name, (56, 56), [(glyph, TEXT)])
        render('navigation_%s_click.png' % name, (56, 56), [(glyph, WHITE)])
        render('navigation_%s_clickBackground.png' % name, (250, 120), [(rounded_box(4, 4, 246, 116, 16), ACCENT)])
        render('navigation_%s_normalBackground.png' % name, (250, 120), [(rounded_box(4, 4, 246, 116, 16), WHITE)])
    # The status and navigation area (806 x 216): the grey status strip over white.
    render('overall Background_grey.png', (806, 216), [(lambda x, y: -1, WHITE), (lambda x, y: y - 78, STRIP)])
    # Back buttons (32 x 32): normal on white, pressed on #666666, disabled on #CCCCCC.
    for state, colour in (('normal', BUTTON), ('click', WHITE), ('grey', DISABLED)):
        render('pushButton_back_%s.png' % state, (32, 32), [(chevron('left', 32, 3.0), colour)])

    # Menu tiles (120 x 120, above the tile's text), drawn on a 32-unit grid and scaled.
    k = 120 / 32
    tiles = {
        'Setting_networkSetting.png': [rounded_box(11, 4, 21, 11, 1.5), polyline([(16, 11), (16, 16), (7, 16), (7, 21)], 2),
                                       polyline([(16, 16), (25, 16), (25, 21)], 2), rounded_box(2, 21, 12, 28, 1.5),
                                       rounded_box(20, 21, 30, 28, 1.5)],
        'Setting_OrbisSetting.png': [circle(16, 16, 5), ring(16, 16, 10, 1.6), circle(16, 6, 2.6), circle(7.3, 21, 2.6),
                                     circle(24.7, 21, 2.6)],
        '20230302/lis.png': [outline(rounded_box(3, 5, 29, 27, 3), 2.2), polyline([(8, 12), (22, 12)], 2.2),
                             polyline([(19, 9), (23, 12), (19, 15)], 2.2), polyline([(24, 20), (10, 20)], 2.2),
                             polyline([(13, 17), (9, 20), (13, 23)], 2.2)],
        'Setting_dailyMaintenance.png': [outline(rounded_box(7, 5, 25, 29, 2.5), 2.2), rounded_box(12, 3, 20, 7, 1.2),
                                         tick(32, 2.4, 0, 2)],
        'Setting_advancedMaintenance.png': [gear(16, 16, 13, 9.5, 8, 4)],
        'Setting_systemSetting.png': [outline(rounded_box(3, 5, 29, 23, 2), 2.2), polyline([(16, 23), (16, 27)], 2.2),
                                      polyline([(10, 28), (22, 28)], 2.2)],
        'Setting_personalise.png': [circle(16, 10, 6), intersect(circle(16, 30, 12), lambda x, y: y - 28)],
        'Setting_aboutInformation.png': [ring(16, 16, 13, 2.2), circle(16, 9.5, 1.8), polyline([(16, 14), (16, 23)], 3)],
        'Setting_daily_export.png': [polyline([(5, 18), (5, 27), (27, 27), (27, 18)], 2.2), polyline([(16, 5), (16, 20)], 2.2),
                                     polyline([(10, 11), (16, 5), (22, 11)], 2.2)],
        'Setting_daily_qualityControl.png': [ring(16, 16, 13, 2.2), tick(32, 2.6)],
        '20230302/self_checking.png': [ring(13, 13, 8.5, 2.4), polyline([(19.5, 19.5), (27, 27)], 3.4)],
    }
    for name, shapes in tiles.items():
        render(name, (120, 120), [(scaled(shape, k), ACCENT) for shape in shapes])


if __name__ == '__main__':
    main()
