// SPDX-License-Identifier: MIT
// Where the classic graphics interface puts the pixels of its shapes, so
// that the Qt layer draws them pixel for pixel alike: one-pixel lines
// without their last point, ellipses within the box that leaves out the
// right and bottom edges, and the elliptic regions that clip. Plain
// integer geometry, no toolkit.
#ifndef FRAMEWORK_CLASSICRASTER_H
#define FRAMEWORK_CLASSICRASTER_H

#include <vector>

namespace fw::raster {

struct Pixel {
    int x;
    int y;
    bool operator==(const Pixel&) const = default;
};

// A run of pixels of one row, from x0 up to but not including x1.
struct Span {
    int y;
    int x0;
    int x1;
    bool operator==(const Span&) const = default;
};

// A one-pixel line from the first point towards the second, which it does
// not reach: each step along the longer axis takes the nearest pixel of the
// shorter one, a tie going to the lower coordinate.
std::vector<Pixel> line(int x0, int y0, int x1, int y1);

// The pixels of a line drawn with a pen wider than one pixel: its body
// (pixel centres within half the width across it, the upper or left half
// including its edge) and a filled round end at each point, as spans.
std::vector<Span> wideLine(int x0, int y0, int x1, int y1, int width);
// A wide pen's round end or join: the filled ellipse of the pen's width
// around the point.
std::vector<Span> disc(int x, int y, int width);

// An ellipse in the box from (left, top) up to but not including (right,
// bottom): its outline (the pixels nearest the curve) and its inside, as
// spans of rows. A box less than two pixels both wide and high holds none.
struct Ellipse {
    std::vector<Span> outline;
    std::vector<Span> inside;
};
Ellipse ellipse(int left, int top, int right, int bottom);

// The pixels of an elliptic region: those of the ellipse one pixel smaller
// to the right and bottom, outline and inside together, one span a row.
std::vector<Span> ellipticRegion(int left, int top, int right, int bottom);

// The outline pixels of an ellipse from the ray through (xStart, yStart) to
// the ray through (xEnd, yEnd), counter-clockwise, both taken from the
// box's centre.
std::vector<Pixel> arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

}  // namespace fw::raster

#endif
