// SPDX-License-Identifier: MIT
// A dialog template's controls checked field by field against a table, and
// the shorthands such tables are written in.
#ifndef TESTS_RESOURCES_EXPECTEDITEMS_H
#define TESTS_RESOURCES_EXPECTEDITEMS_H

#include "ResourceFile.h"
#include "WinConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
inline constexpr std::uint32_t kStatic = static_cast<std::uint32_t>(IDC_STATIC);

inline fw::res::NameOrOrdinal name(std::u16string text) { return fw::res::NameOrOrdinal::fromName(std::move(text)); }
inline fw::res::NameOrOrdinal ordinal(std::uint16_t id) { return fw::res::NameOrOrdinal::fromOrdinal(id); }

struct ExpectedItem {
    fw::res::NameOrOrdinal windowClass;
    std::uint32_t id;
    fw::res::NameOrOrdinal text;
    std::int16_t x, y, cx, cy;
    std::uint32_t style, exStyle;
    std::uint32_t helpId = 0;
};

inline void expectItems(const std::vector<fw::res::DialogItemTemplate>& items,
                        const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const fw::res::DialogItemTemplate& got = items[i];
        const ExpectedItem& want = expected[i];
        EXPECT_EQ(got.windowClass, want.windowClass);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.exStyle, want.exStyle);
        EXPECT_EQ(got.helpId, want.helpId);
        EXPECT_TRUE(got.creationData.empty());
    }
}

#endif
