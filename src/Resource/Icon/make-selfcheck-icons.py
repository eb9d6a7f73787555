#!/usr/bin/python3
"""Draws the pictures of the self-check pages and the fault list (PNG, RGBA, and the loading
animation as a GIF) with the shapes and palette of make-icons.py:

    src/Resource/Icon/make-selfcheck-icons.py

Run it again after changing a shape and commit the files (listed in ../selfcheck_icons.qrc).
"""
import math
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py and the GIF writer of make-detect-icons.py (a
# hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))
detect = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-detect-icons.py')))

ACCENT, TEXT, BUTTON, BORDER, DISABLED, WHITE, SUCCESS = (
    icons.ACCENT, icons.TEXT, icons.BUTTON, icons.BORDER, icons.DISABLED, icons.WHITE, icons.SUCCESS)
PALE = icons.rgb('F5F5F5')


def arc(cx, cy, r, width, start, sweep):
    """A stroked arc from angle `start` over `sweep` (radians, clockwise on screen), round ends."""
    def sd(x, y):
        a = math.atan2(y - cy, x - cx)
        rel = (a - start) % (2 * math.pi)
        if rel <= sweep:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        ends = [(cx + r * math.cos(t), cy + r * math.sin(t)) for t in (start, start + sweep)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return sd


def loading_frame(step, steps, size):
    c = size / 2
    start = 2 * math.pi * step / steps - math.pi / 2
    return [(icons.ring(c, c, size * 0.36, size * 0.1), PALE),
            (arc(c, c, size * 0.36, size * 0.1, start, math.pi * 0.6), ACCENT)]


def document(ox, oy, colour, paper):
    """A sheet with an exclamation sign: the details of a failed report (in a 48 x 48 box)."""
    sheet = icons.rounded_box(ox + 10, oy + 6, ox + 38, oy + 42, 4)
    return [(sheet, colour), (icons.rounded_box(ox + 13, oy + 9, ox + 35, oy + 39, 2), paper),
            (icons.exclamation(ox + 24, oy + 23, 20, 3.6), colour)]


def eraser(colour):
    """The clear picture (32 x 32): an eraser leaning on a line."""
    body = icons.polygon([(6, 20), (18, 8), (27, 17), (15, 29)])
    return [(icons.outline(body, 2.4), colour), (icons.polyline([(11, 15), (20, 24)], 2.4), colour),
            (icons.polyline([(15, 29), (28, 29)], 2.4), colour)]


def self_check(colour):
    """The self-check picture (32 x 32): a gear with a tick."""
    return [(icons.gear(16, 16, 14, 11, 8, 7.5), colour), (icons.tick(32, 2.6), colour)]


def main():
    # Item results of the self-checking page (32 x 32).
    icons.render('selfCheck_Passed.png', (32, 32),
                 [(icons.circle(16, 16, 15), SUCCESS), (icons.tick(32, 3.2), WHITE)])
    icons.render('selfCheck_Failed.png', (32, 32),
                 [(icons.circle(16, 16, 15), ACCENT), (icons.cross(32, 3.2), WHITE)])
    # An item still running: a turning arc (64 x 64, shown at 32 x 32).
    steps = 12
    detect.write_smooth_gif('loading.gif', (64, 64), [loading_frame(i, steps, 64) for i in range(steps)], 8)
    # The page buttons of the record lists (page_left_*, page_right_*) are the review lists'
    # (make-review-icons.py).
    # The details button of a failed report (48 x 48).
    icons.render('fault_normal.png', (48, 48), document(0, 0, ACCENT, WHITE))
    icons.render('fault_click.png', (48, 48),
                 [(icons.rounded_box(0, 0, 48, 48, 8), BUTTON)] + document(0, 0, WHITE, BUTTON))
    icons.render('fault_grey.png', (48, 48), document(0, 0, BORDER, WHITE))
    # Buttons with text (32 x 32 picture at the left): normal on white, pressed on #666666.
    icons.render('20230302/clear_unpressed.png', (32, 32), eraser(BUTTON))
    icons.render('20230302/clear_pressed.png', (32, 32), eraser(WHITE))
    for state, colour in (('normal', BUTTON), ('click', WHITE), ('grey', DISABLED)):
        icons.render('pushButton_qualityControlTest_%s.png' % state, (32, 32), self_check(colour))


if __name__ == '__main__':
    main()
