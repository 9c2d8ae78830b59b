#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares two captures of the drawing tests' dialog within its owner-drawn
controls, leaving out the rectangles where text is drawn (the builds have
different fonts), as drawing_capture reports them.

    compare_drawing.py alike QT.ppm WINDOWS.ppm REPORT
        the two realisations at one scale: every pixel equal
    compare_drawing.py doubled ONE.ppm TWO.ppm REPORT
        one realisation at scales 1 and 2: each pixel of the first a
        square of four equal pixels in the second

Prints the differing pixels by control and exits 1 when there are any.
"""
import re
import sys

from compare_pixels import read_ppm


def read_report(path):
    drawn, texts = [], []
    with open(path) as report:
        for line in report:
            found = re.match(r"drawn (\d+) at (-?\d+),(-?\d+) size (\d+)x(\d+)", line)
            if found:
                drawn.append(tuple(int(v) for v in found.groups()))
            found = re.match(r"text (-?\d+),(-?\d+) size (\d+)x(\d+)", line)
            if found:
                texts.append(tuple(int(v) for v in found.groups()))
    return drawn, texts


def main():
    mode, first_path, second_path, report_path = sys.argv[1:5]
    scale = 2 if mode == "doubled" else 1
    width, height, first = read_ppm(first_path)
    second_width, second_height, second = read_ppm(second_path)
    if (second_width, second_height) != (width * scale, height * scale):
        print(f"sizes differ: {width}x{height} and {second_width}x{second_height}")
        return 1
    drawn, texts = read_report(report_path)
    if not drawn:
        print("no owner-drawn control in the report")
        return 1

    def in_text(x, y):
        return any(tx <= x < tx + tw and ty <= y < ty + th for tx, ty, tw, th in texts)

    status = 0
    for ident, left, top, w, h in drawn:
        differing = []
        for y in range(top, min(height, top + h)):
            for x in range(left, min(width, left + w)):
                if in_text(x, y):
                    continue
                want = first[3 * (y * width + x):3 * (y * width + x) + 3]
                for dy in range(scale):
                    for dx in range(scale):
                        at = 3 * ((y * scale + dy) * second_width + x * scale + dx)
                        if second[at:at + 3] != want:
                            differing.append((x, y))
        differing = sorted(set(differing))
        if differing:
            status = 1
            print(f"control {ident}: {len(differing)} pixels differ, first at {differing[:8]}")
    return status


if __name__ == "__main__":
    sys.exit(main())
