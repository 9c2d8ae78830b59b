// SPDX-License-Identifier: MIT
// Sample.rc, compiled by llvm-rc and embedded like the program's own
// resources, decoded field by field.
#include "ExpectedItems.h"
#include "ResourceFile.h"
#include "WinConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace fw::res;

TEST(ResourceScript, EntriesCarryTypesNamesAndLanguages) {
    const ResourceFile& file = embeddedResources();
    struct Row {
        NameOrOrdinal type, name;
        std::uint16_t language;
    };
    // llvm-rc numbers icon images from 1, stores bare names upper-cased and
    // writes string tables last.
    const std::vector<Row> expected = {
        {ordinal(RT_ICON), ordinal(1), 0x0409},
        {ordinal(RT_ICON), ordinal(2), 0x0409},
        {ordinal(RT_ICON), ordinal(3), 0x0409},
        {ordinal(RT_ICON), ordinal(4), 0x0409},
        {ordinal(RT_GROUP_ICON), ordinal(7), 0x0409},
        {ordinal(RT_BITMAP), name(u"PICTURE"), 0x0409},
        {ordinal(RT_DIALOG), name(u"SAMPLEWINDOW"), 0x0409},
        {ordinal(RT_DIALOG), ordinal(3), 0},
        {ordinal(RT_DIALOG), ordinal(4), 0},
        {ordinal(RT_STRING), ordinal(1), 0},
        {ordinal(RT_STRING), ordinal(2), 0},
    };
    ASSERT_EQ(file.entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file.entries()[i].type, expected[i].type);
        EXPECT_EQ(file.entries()[i].name, expected[i].name);
        EXPECT_EQ(file.entries()[i].language, expected[i].language);
    }
    // Names match without regard to case, ordinals only as ordinals.
    EXPECT_EQ(file.find(ordinal(RT_BITMAP), name(u"picture")), &file.entries()[5]);
    EXPECT_EQ(file.find(ordinal(RT_DIALOG), name(u"3")), nullptr);
    EXPECT_EQ(file.find(RT_DIALOG, 5), nullptr);
}

TEST(ResourceScript, ExtendedTemplateWithStringName) {
    const ResourceEntry* entry = embeddedResources().find(ordinal(RT_DIALOG), name(u"SampleWindow"));
    ASSERT_NE(entry, nullptr);
    const auto dlg = parseDialogTemplate(entry->data);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->extended);
    EXPECT_EQ(dlg->style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT);
    EXPECT_EQ(dlg->exStyle, WS_EX_APPWINDOW);
    EXPECT_EQ(dlg->x, 10);
    EXPECT_EQ(dlg->y, 20);
    EXPECT_EQ(dlg->cx, 200);
    EXPECT_EQ(dlg->cy, 100);
    EXPECT_EQ(dlg->menu, ordinal(0));
    EXPECT_EQ(dlg->windowClass, name(u"SampleClass"));
    EXPECT_EQ(dlg->caption, u"Sample window");
    EXPECT_TRUE(dlg->hasFont);
    EXPECT_EQ(dlg->pointSize, 9);
    EXPECT_EQ(dlg->weight, 700);
    EXPECT_TRUE(dlg->italic);
    EXPECT_EQ(dlg->charset, 0xCC);
    EXPECT_EQ(dlg->typeface, u"Courier New");
    expectItems(dlg->items, {
                                {ordinal(CLASS_BUTTON), IDOK, name(u"OK"), 1, 2, 30, 14,
                                 kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0},
                                {ordinal(CLASS_BUTTON), 1001, name(u"Next"), 40, 2, 30, 14,
                                 kChild | WS_TABSTOP | WS_DISABLED | BS_MULTILINE, 0, 0},
                                {ordinal(CLASS_STATIC), kStatic, name(u"Label"), 1, 20, 40, 8,
                                 kChild | WS_GROUP | SS_CENTERIMAGE | SS_NOPREFIX, WS_EX_TRANSPARENT, 0},
                                {ordinal(CLASS_EDIT), 1002, name(u""), 50, 20, 30, 12,
                                 kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, WS_EX_RIGHT, 77},
                                {name(u"Static"), kStatic, name(u"Picture"), -5, 40, 60, 50, kChild | SS_BITMAP, 0, 0},
                                {name(u"static"), 1003, ordinal(7), 70, 40, 20, 20, kChild | SS_ICON, 0, 0},
                                {name(u"SampleGauge"), 1004, name(u""), 100, 40, 50, 10, kChild | WS_BORDER, 0, 0},
                            });
}

TEST(ResourceScript, ClassicTemplatesWithOrdinalNames) {
    const auto dlg = loadDialogTemplate(embeddedResources(), 3);
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->extended);
    EXPECT_EQ(dlg->style, WS_POPUP | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(dlg->exStyle, 0u);
    EXPECT_EQ(dlg->cx, 120);
    EXPECT_EQ(dlg->cy, 40);
    EXPECT_EQ(dlg->menu, ordinal(0));
    EXPECT_EQ(dlg->windowClass, ordinal(0));
    EXPECT_EQ(dlg->caption, u"Classic");
    EXPECT_TRUE(dlg->hasFont);
    EXPECT_EQ(dlg->pointSize, 8);
    EXPECT_EQ(dlg->typeface, u"MS Sans Serif");
    // Classic templates keep WORD ids: IDC_STATIC reads as 0xFFFF.
    expectItems(dlg->items,
                {
                    {ordinal(CLASS_STATIC), 0xFFFF, ordinal(7), 5, 5, 20, 20, kChild | SS_ICON, 0, 0},
                    {ordinal(CLASS_STATIC), 0xFFFF, name(u"Text"), 30, 5, 50, 8, kChild | WS_GROUP | SS_LEFT, 0, 0},
                    {ordinal(CLASS_EDIT), 200, name(u""), 30, 15, 40, 12, kChild | WS_BORDER | WS_TABSTOP, 0, 0},
                    {ordinal(CLASS_BUTTON), IDCANCEL, name(u"Close"), 80, 20, 30, 14,
                     kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0},
                });

    // No style, caption, font or controls: llvm-rc's default style.
    const auto bare = loadDialogTemplate(embeddedResources(), 4);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_EQ(bare->x, 1);
    EXPECT_EQ(bare->cy, 4);
    EXPECT_EQ(bare->caption, u"");
    EXPECT_FALSE(bare->hasFont);
    EXPECT_TRUE(bare->items.empty());
}

TEST(ResourceScript, StringsBySlotAndBlock) {
    const ResourceFile& file = embeddedResources();
    EXPECT_EQ(loadString(file, 0), u"zero");
    EXPECT_EQ(loadString(file, 15), u"fifteen");
    EXPECT_EQ(loadString(file, 16), u"sixteen");
    EXPECT_EQ(loadString(file, 31), u"K\u00E4se");
    EXPECT_EQ(loadString(file, 1), u"");   // empty slot of a present block
    EXPECT_EQ(loadString(file, 32), u"");  // absent block

    const auto block = parseStringBlock(file.find(RT_STRING, 1)->data);
    ASSERT_TRUE(block);
    for (int slot = 1; slot < 15; ++slot)
        EXPECT_TRUE((*block)[slot].empty()) << slot;
}

TEST(ResourceScript, IconGroupAndBitmapRebuildTheirFiles) {
    const ResourceFile& file = embeddedResources();
    const std::vector<std::uint8_t> ico = iconFileFromGroup(file, ordinal(7));
    ASSERT_GE(ico.size(), 22u);
    // Four images (32, 16, 48 and 256 pixels), each after the one before.
    EXPECT_EQ(std::vector<std::uint8_t>(ico.begin(), ico.begin() + 6), (std::vector<std::uint8_t>{0, 0, 1, 0, 4, 0}));
    EXPECT_EQ(ico[6], 32);   // width
    EXPECT_EQ(ico[7], 32);   // height
    EXPECT_EQ(ico[18], 70);  // image offset: after the six-byte header and four entries
    std::size_t images = 0;
    for (std::uint16_t id = 1; id <= 4; ++id)
        images += file.find(RT_ICON, id)->data.size();
    EXPECT_EQ(ico.size(), 70 + images);
    EXPECT_TRUE(iconFileFromGroup(file, ordinal(8)).empty());

    const std::vector<std::uint8_t> bmp = bitmapFileFromResource(file.find(ordinal(RT_BITMAP), name(u"PICTURE"))->data);
    ASSERT_GE(bmp.size(), 14u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(bmp[10], 14 + 40 + 16 * 4);  // pixel bits follow the 16-colour table
}

}  // namespace
