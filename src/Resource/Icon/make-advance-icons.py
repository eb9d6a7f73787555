#!/usr/bin/python3
"""Draws the tiles of the advanced maintenance menu (PNG, RGBA, 120 x 120) with the shapes and
palette of make-icons.py:

    src/Resource/Icon/make-advance-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../advance_icons.qrc).
"""
import math
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

K = 120 / 32  # the shapes are drawn on a 32 grid


def cloud():
    """A cloud with an upward arrow."""
    body = icons.union(icons.circle(12, 17, 6), icons.circle(19, 14, 7.5), icons.circle(25, 19, 4.5),
                       icons.rounded_box(6, 17, 29, 23.5, 3))
    arrow = icons.union(icons.polyline([(17, 28), (17, 18)], 2.2), icons.polyline([(13.5, 21.5), (17, 18), (20.5, 21.5)], 2.2))
    return body, arrow


def reset():
    """A circular arrow around a dot."""
    arc = icons.intersect(icons.ring(16, 16, 10, 2.6), lambda x, y: -max(x - 16, 16 - y))
    head = icons.polygon([(16, 1.5), (22, 6), (16, 10.5)])
    return icons.union(arc, head, icons.circle(16, 16, 3))


def crosshair():
    """A touch target: ring, cross and centre."""
    return icons.union(icons.ring(16, 16, 9, 2.2), icons.polyline([(16, 2), (16, 10)], 2.2),
                       icons.polyline([(16, 22), (16, 30)], 2.2), icons.polyline([(2, 16), (10, 16)], 2.2),
                       icons.polyline([(22, 16), (30, 16)], 2.2), icons.circle(16, 16, 2.2))


def import_box():
    """A tray with a downward arrow into it."""
    tray = icons.polyline([(5, 18), (5, 27), (27, 27), (27, 18)], 2.4)
    arrow = icons.union(icons.polyline([(16, 4), (16, 20)], 2.4), icons.polyline([(10.5, 14.5), (16, 20), (21.5, 14.5)], 2.4))
    return tray, arrow


def chip():
    """A controller chip with pins."""
    shapes = [icons.outline(icons.rounded_box(9, 9, 23, 23, 2), 2.2), icons.rounded_box(13, 13, 19, 19, 1)]
    for p in (12, 16, 20):
        shapes += [icons.polyline([(p, 4), (p, 9)], 1.8), icons.polyline([(p, 23), (p, 28)], 1.8),
                   icons.polyline([(4, p), (9, p)], 1.8), icons.polyline([(23, p), (28, p)], 1.8)]
    return icons.union(*shapes)


def thermometer():
    """A thermometer with its bulb filled."""
    tube = icons.outline(icons.rounded_box(13, 3, 19, 22, 3), 2)
    bulb = icons.circle(16, 24, 5)
    level = icons.rounded_box(15, 11, 17, 22, 1)
    return icons.union(tube, bulb), level


def globe():
    """A globe: circle, equator and meridian."""
    meridian = lambda x, y: abs(math.hypot((x - 16) * 2.2, y - 16) - 12) - 1.1 * 1.6
    return icons.union(icons.ring(16, 16, 12, 2.2), icons.polyline([(4, 16), (28, 16)], 2),
                       icons.polyline([(6, 10), (26, 10)], 1.6), icons.polyline([(6, 22), (26, 22)], 1.6),
                       icons.intersect(meridian, lambda x, y: math.hypot(x - 16, y - 16) - 12))


def main():
    s = icons.scaled
    body, arrow = cloud()
    icons.render('Setting_advancedMaintenance_cloudServerSetting.png', (120, 120),
                 [(s(body, K), icons.TEXT), (s(arrow, K), icons.ACCENT)])
    icons.render('Setting_advancedMaintenance_factoryDataReset.png', (120, 120), [(s(reset(), K), icons.ACCENT)])
    icons.render('20230302/screen_cali.png', (120, 120), [(s(crosshair(), K), icons.TEXT)])
    tray, down = import_box()
    icons.render('20230302/import.png', (120, 120), [(s(tray, K), icons.TEXT), (s(down, K), icons.ACCENT)])
    icons.render('20230302/mcu_param.png', (120, 120), [(s(chip(), K), icons.TEXT)])
    tube, level = thermometer()
    icons.render('20230302/heat_test.png', (120, 120), [(s(tube, K), icons.TEXT), (s(level, K), icons.ACCENT)])
    icons.render('20230302/personal_config.png', (120, 120), [(s(globe(), K), icons.TEXT)])


if __name__ == '__main__':
    main()
