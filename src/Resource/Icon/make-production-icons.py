#!/usr/bin/python3
"""Draws the usable-state arrows of the production page's tab stepper (PNG, RGBA) with the
shapes and palette of make-icons.py:

    src/Resource/Icon/make-production-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../production_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))


def main():
    # The grey arrows (arrow_*_normal.png) are the disabled look; these are the usable one.
    icons.render('arrow_left_click.png', (24, 24), [(icons.chevron('left', 24, 2.6), icons.ACCENT)])
    icons.render('arrow_right_click.png', (24, 24), [(icons.chevron('right', 24, 2.6), icons.ACCENT)])


if __name__ == '__main__':
    main()
