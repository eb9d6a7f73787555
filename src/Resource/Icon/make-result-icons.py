#!/usr/bin/python3
"""Draws the pictures of the result and error pages (PNG, RGBA) with the shapes and palette of
make-icons.py:

    src/Resource/Icon/make-result-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../result_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

LOW = icons.rgb('3C7DD9')
NORMAL = icons.SUCCESS
HIGH = icons.ACCENT


def main():
    # The error sign of the error pages (120 x 114).
    icons.render('error_icon_big.png', (120, 114),
                 [(icons.circle(60, 57, 55), icons.ACCENT), (icons.exclamation(60, 55, 58, 10), icons.WHITE)])
    # The small tips sign of warning lines (24 x 24).
    icons.render('Tips.png', (24, 24),
                 [(icons.circle(12, 12, 11.5), icons.ACCENT), (icons.exclamation(12, 11.6, 12, 2.6), icons.WHITE)])
    # The expired-card mark beside a test item (16 x 16).
    icons.render('20230302/expired_normal.png', (16, 16),
                 [(icons.circle(8, 8, 7.5), icons.rgb('E8A33D')), (icons.exclamation(8, 7.6, 8, 1.8), icons.WHITE)])
    # The result bar (276 x 24): low, normal and high in three equal parts.
    third = 276 / 3
    bar = icons.rounded_box(0, 6, 276, 18, 6)
    render_bar = []
    for i, colour in enumerate((LOW, NORMAL, HIGH)):
        x0, x1 = i * third, (i + 1) * third
        render_bar.append(((lambda x0, x1: lambda x, y: max(bar(x, y), x0 - x, x - x1))(x0, x1), colour))
    icons.render('background.png', (276, 24), render_bar)
    # The bar's marker (6 x 24), edged in the colour of the part it stands in.
    for name, colour in (('low', LOW), ('normal', NORMAL), ('high', HIGH)):
        marker = icons.rounded_box(0, 0, 6, 24, 2)
        icons.render('%s.png' % name, (6, 24),
                     [(marker, colour), (icons.rounded_box(1.5, 1.5, 4.5, 22.5, 1), icons.TEXT)])


if __name__ == '__main__':
    main()
