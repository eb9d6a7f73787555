#!/usr/bin/python3
"""Draws the key faces of the on-screen keyboards (PNG, RGBA, white on the keys' red) with the
shapes of make-icons.py:

    src/Resource/Icon/make-keyboard-icons.py

Run it again after changing a shape and commit the PNGs (listed in ../keyboard_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code of make-icons.py (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))

W = icons.WHITE
S = 48  # every face is 48 x 48


def main():
    # Caps: an outlined upward arrow over a bar.
    arrow = icons.polygon([(24, 6), (42, 24), (32, 24), (32, 34), (16, 34), (16, 24), (6, 24)])
    icons.render('Keyboard/caplock.png', (S, S),
                 [(icons.outline(arrow, 3), W), (icons.rounded_box(16, 38, 32, 42, 1), W)])
    # More symbols: three dots.
    icons.render('Keyboard/more.png', (S, S), [(icons.union(*[icons.circle(x, 24, 4) for x in (12, 24, 36)]), W)])
    # Back to the symbol page: a hooked arrow pointing left.
    hook = icons.polyline([(40, 12), (40, 30), (10, 30)], 4)
    head = icons.polyline([(18, 22), (10, 30), (18, 38)], 4)
    icons.render('Keyboard/back.png', (S, S), [(icons.union(hook, head), W)])
    # Backspace: a key cap pointing left with a cross in it.
    cap = icons.polygon([(4, 24), (16, 10), (44, 10), (44, 38), (16, 38)])
    first = icons.polyline([(22, 17), (36, 31)], 3)
    second = icons.polyline([(22, 31), (36, 17)], 3)
    icons.render('Keyboard/backspace.png', (S, S), [(icons.outline(cap, 3), W), (icons.union(first, second), W)])
    # Pack up: a small keyboard over a downward chevron.
    board = icons.rounded_box(8, 6, 40, 26, 3)
    keys = icons.union(*[icons.rounded_box(x, 11, x + 4, 15, 0.5) for x in (13, 19, 25, 31)],
                       icons.rounded_box(16, 18, 32, 21, 0.5))
    icons.render('Keyboard/pack_up.png', (S, S),
                 [(icons.outline(board, 2.5), W), (keys, W), (icons.polyline([(16, 32), (24, 40), (32, 32)], 3), W)])
    # Space: an open bracket lying on its back.
    icons.render('Keyboard/space.png', (S, S), [(icons.polyline([(8, 22), (8, 32), (40, 32), (40, 22)], 3.5), W)])


if __name__ == '__main__':
    main()
