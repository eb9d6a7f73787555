#!/usr/bin/python3
"""Draws the brand logo of the about page (PNG, RGBA) with the shapes and palette of
make-icons.py:

    src/Resource/Icon/make-about-icons.py

Run it again after changing a shape and commit the PNG (listed in ../about_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

# Stroke letters on a grid 10 wide and 14 high (y downwards): one list of polylines each.
LETTERS = {
    'H': [[(0, 0), (0, 14)], [(10, 0), (10, 14)], [(0, 7), (10, 7)]],
    'E': [[(10, 0), (0, 0), (0, 14), (10, 14)], [(0, 7), (8, 7)]],
    'M': [[(0, 14), (0, 0), (5, 9), (10, 0), (10, 14)]],
    'V': [[(0, 0), (5, 14), (10, 0)]],
    'I': [[(5, 0), (5, 14)]],
    'A': [[(0, 14), (5, 0), (10, 14)], [(2.2, 8.5), (7.8, 8.5)]],
    'T': [[(0, 0), (10, 0)], [(5, 0), (5, 14)]],
}


def word(text, x0, y0, k, gap, width):
    """The strokes of `text` from (x0, y0), each grid unit k pixels, letters `gap` units apart."""
    shapes = []
    x = x0
    for ch in text:
        for line in LETTERS[ch]:
            shapes.append(icons.polyline([(x + px * k, y0 + py * k) for px, py in line], width))
        x += (10 + gap) * k
    return icons.union(*shapes)


def main():
    # The logo (300 x 80): a red drop, the name in grey and a small trade mark sign.
    mark = icons.drop(30, 10, 70, 34)
    name = word('HEMVIA', 64, 22, 2.6, 3, 4.5)
    tm = word('TM', 272, 14, 0.9, 3, 1.8)
    icons.render('HemviaTM.png', (300, 80),
                 [(mark, icons.ACCENT), (name, icons.TEXT), (tm, icons.TEXT)])


if __name__ == '__main__':
    main()
