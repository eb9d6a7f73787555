#!/usr/bin/python3
"""Draws the pictures of the QC run's pages (the add-control animation) with the standard library
and the shapes of make-icons.py and make-detect-icons.py.

    src/Resource/Icon/make-qcrun-icons.py

Run it again after changing a shape and commit the files (listed in ../qcrun_icons.qrc).
"""
import os
import runpy
import types

here = os.path.dirname(os.path.abspath(__file__))
# The shared drawing code (a hyphenated name cannot be imported).
icons = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-icons.py')))
detect = types.SimpleNamespace(**runpy.run_path(os.path.join(here, 'make-detect-icons.py')))

rounded_box, outline, circle, ring, drop = icons.rounded_box, icons.outline, icons.circle, icons.ring, icons.drop
ACCENT, TEXT, WHITE, BORDER = icons.ACCENT, icons.TEXT, icons.WHITE, icons.BORDER
FIELD = detect.FIELD
STEPS = 8


def add_control_frame(step):
    """A control vial over the card in the analyser; a drop falls from it into the card's well
    (720 x 480)."""
    layers = [(rounded_box(0, 0, 720, 480, 20), FIELD)]
    # The analyser with the card.
    body = rounded_box(160, 300, 560, 440, 24)
    card = rounded_box(290, 230, 430, 318, 8)
    layers += [(body, WHITE), (outline(body, 3), BORDER), (rounded_box(190, 340, 330, 402, 10), BORDER),
               (circle(500, 371, 18), ACCENT), (card, WHITE), (outline(card, 3), TEXT), (ring(340, 260, 14, 4), ACCENT),
               (rounded_box(380, 280, 412, 306, 3), TEXT), (rounded_box(260, 312, 460, 324, 6), TEXT)]
    # The vial of control material, tip down over the well.
    vial = rounded_box(310, 40, 370, 150, 12)
    layers += [(vial, WHITE), (rounded_box(314, 90, 366, 146, 10), ACCENT), (outline(vial, 3), TEXT),
               (rounded_box(326, 148, 354, 176, 6), TEXT), (rounded_box(300, 28, 380, 46, 6), TEXT)]
    # The falling drop.
    top = 180 + (236 - 180) * step / (STEPS - 1)
    layers.append((drop(340, top, top + 34, 14), ACCENT))
    return layers


def main():
    frames = [add_control_frame(i) for i in range(STEPS)]
    detect.write_smooth_gif('detect_addSample.gif', (720, 480), frames + [frames[-1]] * 3, 20)


if __name__ == '__main__':
    main()
