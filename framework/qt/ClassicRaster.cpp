// SPDX-License-Identifier: MIT
#include "ClassicRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace fw::raster {

namespace {

using Wide = std::int64_t;

Wide floorDiv(Wide n, Wide d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0)) ? 1 : 0); }

// n / d (d > 0) to the nearest whole number, a half going down.
int nearestHalfDown(Wide n, Wide d) { return static_cast<int>(-floorDiv(d - 2 * n, 2 * d)); }

// The number of the given parity whose square is nearest to num / den, a
// tie going to the smaller: the curve of an ellipse, in half pixels.
int nearestRootOfParity(Wide num, Wide den, int parity) {
    int n = static_cast<int>(std::sqrt(static_cast<double>(num) / static_cast<double>(den))) - 3;
    n = std::max(n, 0);
    if ((n & 1) != parity)
        ++n;
    // Up while the next candidate's square lies nearer: the curve's
    // equation, not its distance, decides.
    while ((Wide{n} * n + Wide{n + 2} * (n + 2)) * den < 2 * num)
        n += 2;
    return n;
}

// The ellipse's outline in half pixels from its centre, one quadrant: the
// nearest row for each column where the curve is flat (its slope at the
// pixel taken at most one), the nearest column for each row where it is
// steep.
std::vector<std::pair<int, int>> quadrant(int a2, int b2) {
    const Wide a = a2;
    const Wide b = b2;
    std::vector<std::pair<int, int>> points;
    // A box one pixel wide or high is all steep or all flat.
    for (int x = a2 & 1; a2 > 0 && x <= a2; x += 2) {
        const int y = nearestRootOfParity(b * b * (a * a - Wide{x} * x), a * a, b2 & 1);
        if (Wide{x} * b * b > Wide{y} * a * a)
            break;
        points.emplace_back(x, y);
    }
    for (int y = b2 & 1; b2 > 0 && y <= b2; y += 2) {
        const int x = nearestRootOfParity(a * a * (b * b - Wide{y} * y), b * b, a2 & 1);
        if (Wide{y} * a * a > Wide{x} * b * b)
            break;
        points.emplace_back(x, y);
    }
    if (a2 == 0 || b2 == 0)
        points.emplace_back(0, 0);
    // Where the curve steps more than a pixel sideways from one row to the
    // next, the row runs on towards the row beyond it, so that the outline
    // has no gap.
    std::map<int, std::pair<int, int>> rows;  // y: least and greatest x
    for (const auto& [x, y] : points) {
        auto [it, added] = rows.try_emplace(y, x, x);
        it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
    }
    for (const auto& [y, extent] : rows) {
        const auto beyond = rows.find(y + 2);
        if (beyond == rows.end())
            continue;
        for (int x = beyond->second.second + 2; x < extent.first; x += 2)
            points.emplace_back(x, y);
    }
    return points;
}

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

Box normalised(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Every outline pixel of the ellipse in the box, by row.
std::map<int, std::set<int>> outlineRows(const Box& box) {
    std::map<int, std::set<int>> rows;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0 || (width < 2 && height < 2))
        return rows;
    // Centre and half axes in half pixels, so that all are whole numbers.
    const int centreX = box.left + box.right - 1;
    const int centreY = box.top + box.bottom - 1;
    for (const auto& [x, y] : quadrant(width - 1, height - 1)) {
        for (const int sx : {-1, 1}) {
            for (const int sy : {-1, 1})
                rows[(centreY + sy * y) / 2].insert((centreX + sx * x) / 2);
        }
    }
    return rows;
}

void appendRuns(int y, const std::set<int>& xs, std::vector<Span>& spans) {
    for (auto it = xs.begin(); it != xs.end();) {
        const int start = *it;
        int end = start + 1;
        for (++it; it != xs.end() && *it == end; ++it)
            ++end;
        spans.push_back({y, start, end});
    }
}

// Between the rightmost outline pixel left of the centre and the leftmost
// right of it; none where the outline runs through the centre.
Span insideOfRow(int y, const std::set<int>& xs, int centreX2) {
    int from = *xs.begin();
    int to = *xs.rbegin();
    for (const int x : xs) {
        if (2 * x == centreX2)
            return {y, 0, 0};
        if (2 * x < centreX2)
            from = std::max(from, x);
        if (2 * x > centreX2)
            to = std::min(to, x);
    }
    return {y, from + 1, std::max(from + 1, to)};
}

}  // namespace

std::vector<Pixel> line(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        pixels.push_back({x0 + nearestHalfDown(Wide{dx} * i, steps), y0 + nearestHalfDown(Wide{dy} * i, steps)});
    }
    return pixels;
}

std::vector<Span> disc(int x, int y, int width) {
    const int left = x - width / 2;
    const int top = y - width / 2;
    const Ellipse round = ellipse(left, top, left + width, top + width);
    std::vector<Span> spans = round.outline;
    spans.insert(spans.end(), round.inside.begin(), round.inside.end());
    return spans;
}

std::vector<Span> wideLine(int x0, int y0, int x1, int y1, int width) {
    std::vector<Span> spans = disc(x0, y0, width);
    const std::vector<Span> end = disc(x1, y1, width);
    spans.insert(spans.end(), end.begin(), end.end());
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return spans;
    const double half = width / 2.0;
    // Across the line, positive downwards for a flat line, to the right
    // for a steep one.
    const double across = std::abs(dx) >= std::abs(dy) ? (dx >= 0 ? 1 : -1) : (dy >= 0 ? -1 : 1);
    const int reach = width / 2 + 1;
    for (int y = std::min(y0, y1) - reach; y <= std::max(y0, y1) + reach; ++y) {
        int runStart = 0;
        bool inRun = false;
        for (int x = std::min(x0, x1) - reach; x <= std::max(x0, x1) + reach + 1; ++x) {
            const double px = x - x0;
            const double py = y - y0;
            const double along = (px * dx + py * dy) / length;
            const double off = across * (px * dy * -1 + py * dx) / length;
            const bool inside = along >= 0 && along <= length && off >= -half && off < half;
            if (inside && !inRun) {
                runStart = x;
                inRun = true;
            } else if (!inside && inRun) {
                spans.push_back({y, runStart, x});
                inRun = false;
            }
        }
    }
    return spans;
}

Ellipse ellipse(int left, int top, int right, int bottom) {
    const Box box = normalised(left, top, right, bottom);
    Ellipse result;
    const int centreX2 = box.left + box.right - 1;
    for (const auto& [y, xs] : outlineRows(box)) {
        appendRuns(y, xs, result.outline);
        const Span inside = insideOfRow(y, xs, centreX2);
        if (inside.x1 > inside.x0)
            result.inside.push_back(inside);
    }
    return result;
}

std::vector<Span> ellipticRegion(int left, int top, int right, int bottom) {
    Box box = normalised(left, top, right, bottom);
    --box.right;
    --box.bottom;
    std::vector<Span> spans;
    for (const auto& [y, xs] : outlineRows(box))
        spans.push_back({y, *xs.begin(), *xs.rbegin() + 1});
    return spans;
}

std::vector<Pixel> arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    const Box box = normalised(left, top, right, bottom);
    const double centreX = (box.left + box.right - 1) / 2.0;
    const double centreY = (box.top + box.bottom - 1) / 2.0;
    // Angles counter-clockwise on the screen, whose y grows downwards.
    const auto angle = [&](double x, double y) { return std::atan2(centreY - y, x - centreX); };
    const double start = angle(xStart, yStart);
    double sweep = angle(xEnd, yEnd) - start;
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    std::vector<Pixel> pixels;
    for (const auto& [y, xs] : outlineRows(box)) {
        for (const int x : xs) {
            double along = angle(x, y) - start;
            if (along < 0)
                along += 2 * std::numbers::pi;
            if (along <= sweep)
                pixels.push_back({x, y});
        }
    }
    return pixels;
}

}  // namespace fw::raster
