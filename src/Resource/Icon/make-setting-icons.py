#!/usr/bin/python3
"""Draws the pictures of the settings pages (PNG, RGBA) with the shapes and palette of
make-icons.py:

    src/Resource/Icon/make-setting-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../setting_icons.qrc).
"""
import math
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))


def sun(rays):
    """A sun on the 32 grid: a disc and `rays` short rays (none for the dim end)."""
    shapes = [icons.circle(16, 16, 6 if rays else 5)]
    for i in range(rays):
        a = 2 * math.pi * i / rays
        shapes.append(icons.polyline([(16 + 9.5 * math.cos(a), 16 + 9.5 * math.sin(a)),
                                      (16 + 13 * math.cos(a), 16 + 13 * math.sin(a))], 2.2))
    if not rays:
        shapes.append(icons.ring(16, 16, 10, 1.6))
    return icons.union(*shapes)


def speaker(waves):
    """A loudspeaker on the 32 grid with `waves` sound arcs to its right."""
    body = icons.polygon([(4, 12), (10, 12), (17, 5), (17, 27), (10, 20), (4, 20)])
    shapes = [body]
    for i in range(waves):
        r = 6 + 5 * i
        arc = icons.ring(17, 16, r, 2.2)
        shapes.append(icons.intersect(arc, lambda x, y: 19 - x, lambda x, y: abs(y - 16) - (x - 17) * 1.1))
    return icons.union(*shapes)


def main():
    k = 120 / 32
    # The shutdown tile of the settings menu: the power sign.
    power = icons.union(icons.intersect(icons.ring(16, 17, 10, 2.4), lambda x, y: -(y - 9 + abs(x - 16) * 0.2)
                                        if abs(x - 16) < 6 else -1),
                        icons.polyline([(16, 4), (16, 15)], 2.4))
    icons.render('Setting_shutdown.png', (120, 120), [(icons.scaled(power, k), icons.ACCENT)])
    # The end marks of the brightness and volume sliders (32 x 32).
    icons.render('systemSetting_brightness_min.png', (32, 32), [(sun(0), icons.BUTTON)])
    icons.render('systemSetting_brightness_max.png', (32, 32), [(sun(8), icons.BUTTON)])
    icons.render('systemSetting_volume_min.png', (32, 32), [(speaker(0), icons.BUTTON)])
    icons.render('systemSetting_volume_max.png', (32, 32), [(speaker(2), icons.BUTTON)])
    # The slider handle (60 x 90): a white knob with a red rim.
    knob = icons.rounded_box(8, 15, 52, 75, 22)
    icons.render('systemSetting_slider_max.png', (60, 90),
                 [(knob, icons.WHITE), (icons.outline(knob, 3), icons.ACCENT), (icons.circle(30, 45, 6), icons.ACCENT)])
    # Page up and down of paged lists (32 x 32): normal, pressed, disabled.
    for state, colour in (('normal', icons.ACCENT), ('click', icons.BUTTON), ('grey', icons.DISABLED)):
        icons.render('page_up_%s.png' % state, (32, 32), [(icons.chevron('up', 32, 3.0), colour)])
        icons.render('page_down_%s.png' % state, (32, 32), [(icons.chevron('down', 32, 3.0), colour)])
    # The hospital logo placeholder (100 x 100): a plus sign.
    plus = icons.union(icons.polyline([(50, 30), (50, 70)], 5), icons.polyline([(30, 50), (70, 50)], 5))
    icons.render('add_logo.png', (100, 100), [(plus, icons.BORDER)])


if __name__ == '__main__':
    main()
