// SPDX-License-Identifier: MIT
// Where the Qt layer puts the pixels of lines and ellipses, held against
// pictures of what the window system's graphics interface draws for the
// same calls ('#' a pixel drawn, '.' one left alone).
#include "ClassicRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using fw::raster::Pixel;
using fw::raster::Span;

// A picture of width x height pixels from the origin.
class Picture {
public:
    Picture(int width, int height)
        : m_width(width), m_rows(static_cast<std::size_t>(height), std::string(width, '.')) {}
    void put(int x, int y) {
        if (x >= 0 && y >= 0 && x < m_width && y < static_cast<int>(m_rows.size()))
            m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    }
    void put(const std::vector<Pixel>& pixels) {
        for (const Pixel& p : pixels)
            put(p.x, p.y);
    }
    void put(const std::vector<Span>& spans) {
        for (const Span& s : spans) {
            for (int x = s.x0; x < s.x1; ++x)
                put(x, s.y);
        }
    }
    std::string text() const {
        std::string all;
        for (const std::string& row : m_rows)
            all += row + "\n";
        return all;
    }

private:
    int m_width;
    std::vector<std::string> m_rows;
};

std::string lines(std::initializer_list<const char*> rows) {
    std::string all;
    for (const char* row : rows)
        all += std::string(row) + "\n";
    return all;
}

TEST(ClassicRaster, LinesLeaveOutTheirLastPointAndTieToTheLowerPixel) {
    struct Case {
        int x0, y0, x1, y1;
        std::string expected;
    };
    const Case cases[] = {
        {0, 0, 6, 0, lines({"######.", ".......", "......."})},
        {6, 0, 0, 0, lines({".######", ".......", "......."})},
        // Slope 1/2: every second step lies half way between two rows.
        {0, 0, 6, 3, lines({"##.....", "..##...", "....##.", "......."})},
        {6, 3, 0, 0, lines({".#.....", "..##...", "....##.", "......#"})},
        {0, 0, 3, 6, lines({"#...", "#...", ".#..", ".#..", "..#.", "..#.", "...."})},
        {0, 3, 3, 0, lines({"....", "..#.", ".#..", "#..."})},
    };
    for (const Case& c : cases) {
        Picture picture(static_cast<int>(c.expected.find('\n')),
                        static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n')));
        picture.put(fw::raster::line(c.x0, c.y0, c.x1, c.y1));
        EXPECT_EQ(picture.text(), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
    EXPECT_TRUE(fw::raster::line(3, 3, 3, 3).empty());
}

// The window system takes, for each column (or row), the pixel where the
// ellipse's equation comes nearest to zero, not the one nearest to the
// curve: the flat 8 x 3 box shows it. The tips of boxes a few pixels wide
// and many high still differ by a pixel.
TEST(ClassicRaster, EllipsesFillTheBoxThatLeavesOutTheRightAndBottomEdges) {
    struct Case {
        int right, bottom;  // the box from 0, 0
        std::string outline;
        std::string inside;
    };
    const Case cases[] = {
        {1, 1, lines({"..", ".."}), lines({"..", ".."})},
        {2, 2, lines({"##.", "##.", "..."}), lines({"...", "...", "..."})},
        {3, 3, lines({".#.", "#.#", ".#."}), lines({"...", ".#.", "..."})},
        {6, 6, lines({"..##..", ".#..#.", "#....#", "#....#", ".#..#.", "..##.."}),
         lines({"......", "..##..", ".####.", ".####.", "..##..", "......"})},
        {12, 12,
         lines({"....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
                "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####...."}),
         lines({"............", "....####....", "..########..", "..########..", ".##########.", ".##########.",
                ".##########.", ".##########.", "..########..", "..########..", "....####....", "............"})},
        {8, 3, lines({"..####..", "##....##", "..####.."}), lines({"........", "..####..", "........"})},
        {9, 1, lines({"#########"}), lines({"........."})},
    };
    for (const Case& c : cases) {
        const fw::raster::Ellipse shape = fw::raster::ellipse(0, 0, c.right, c.bottom);
        const int width = static_cast<int>(c.outline.find('\n'));
        const int height = static_cast<int>(std::count(c.outline.begin(), c.outline.end(), '\n'));
        Picture outline(width, height);
        outline.put(shape.outline);
        Picture inside(width, height);
        inside.put(shape.inside);
        EXPECT_EQ(outline.text(), c.outline) << c.right << "x" << c.bottom;
        EXPECT_EQ(inside.text(), c.inside) << c.right << "x" << c.bottom;
    }
}

TEST(ClassicRaster, AnEllipticRegionIsTheFilledEllipseOnePixelSmaller) {
    for (const auto& [right, bottom] : {std::pair{13, 13}, std::pair{50, 30}, std::pair{7, 40}}) {
        const fw::raster::Ellipse shape = fw::raster::ellipse(2, 3, right - 1, bottom - 1);
        Picture filled(64, 64);
        filled.put(shape.outline);
        filled.put(shape.inside);
        Picture region(64, 64);
        region.put(fw::raster::ellipticRegion(2, 3, right, bottom));
        EXPECT_EQ(region.text(), filled.text()) << right << "x" << bottom;
    }
}

TEST(ClassicRaster, WidePensCoverTheirWidthAcrossWithRoundEnds) {
    struct Case {
        int width;
        std::string expected;  // a line from 2,2 to 6,2
    };
    const Case cases[] = {
        {2, lines({".......", ".#####.", ".#####.", ".......", "......."})},
        {3, lines({".......", "..####.", ".######", "..####.", "......."})},
        {4, lines({".#####.", "#######", "#######", ".#####.", "......."})},
    };
    for (const Case& c : cases) {
        Picture picture(7, 5);
        picture.put(fw::raster::wideLine(2, 2, 5, 2, c.width));
        EXPECT_EQ(picture.text(), c.expected) << "width " << c.width;
    }
}

}  // namespace
