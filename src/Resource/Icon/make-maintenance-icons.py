#!/usr/bin/python3
"""Draws the pictures of the daily maintenance pages (PNG, RGBA) with the shapes and palette of
make-icons.py:

    src/Resource/Icon/make-maintenance-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../maintenance_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))


def main():
    k = 120 / 32
    # The software upgrade tile (120 x 120, above the tile's text): a memory stick with an
    # upward arrow beside it.
    stick = icons.union(icons.outline(icons.rounded_box(4, 10, 18, 29, 2.5), 2.2),
                        icons.outline(icons.rounded_box(7, 4, 15, 10, 1.0), 2.0))
    arrow = icons.union(icons.polyline([(25, 27), (25, 8)], 2.4), icons.polyline([(20, 13), (25, 7), (30, 13)], 2.4))
    icons.render('Setting_daily_softwareUpgrade.png', (120, 120),
                 [(icons.scaled(stick, k), icons.ACCENT), (icons.scaled(arrow, k), icons.ACCENT)])


if __name__ == '__main__':
    main()
