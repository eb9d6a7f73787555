#!/usr/bin/python3
"""Draws the pictures of the result review pages (PNG, RGBA) with the shapes and palette of
make-icons.py:

    src/Resource/Icon/make-review-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../review_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

# Button states: drawn as the back buttons are.
STATES = (('normal', icons.BUTTON), ('click', icons.WHITE), ('grey', icons.DISABLED))


def bin_glyph():
    lid = icons.polyline([(6, 9), (26, 9)], 2.4)
    handle = icons.outline(icons.rounded_box(12.5, 4.5, 19.5, 9, 1.2), 2.0)
    body = icons.outline(icons.rounded_box(8.5, 9, 23.5, 28, 2.5), 2.4)
    slots = [icons.polyline([(x, 14), (x, 23.5)], 2.0) for x in (13, 16, 19)]
    return icons.union(lid, handle, body, *slots)


def magnifier_glyph():
    lens = icons.ring(13.5, 13.5, 8.0, 2.6)
    handle = icons.polyline([(19.5, 19.5), (27, 27)], 3.2)
    return icons.union(lens, handle)


def details_glyph():
    sheet = icons.outline(icons.rounded_box(6.5, 3.5, 25.5, 28.5, 2.5), 2.4)
    lines = [icons.polyline([(11, y), (21, y)], 2.2) for y in (10, 15.5)]
    short = icons.polyline([(11, 21), (17, 21)], 2.2)
    return icons.union(sheet, short, *lines)


def upload_glyph():
    tray = icons.polyline([(5, 20), (5, 27), (27, 27), (27, 20)], 2.4)
    shaft = icons.polyline([(16, 22), (16, 6)], 2.6)
    head = icons.polyline([(9.5, 12), (16, 5.5), (22.5, 12)], 2.6)
    return icons.union(tray, shaft, head)


def main():
    glyphs = {
        'pushButton_delete_%s.png': bin_glyph(),
        'pushButton_query_%s.png': magnifier_glyph(),
        'pushButton_details_%s.png': details_glyph(),
        'page_left_%s.png': icons.chevron('left', 32, 3.0),
        'page_right_%s.png': icons.chevron('right', 32, 3.0),
    }
    for pattern, glyph in glyphs.items():
        for state, colour in STATES:
            icons.render(pattern % state, (32, 32), [(glyph, colour)])
    # The LIS upload button: one picture for normal and pressed, one for disabled.
    icons.render('20230302/lis_upload.png', (32, 32), [(upload_glyph(), icons.BUTTON)])
    icons.render('20230302/lis_upload_gray.png', (32, 32), [(upload_glyph(), icons.DISABLED)])


if __name__ == '__main__':
    main()
