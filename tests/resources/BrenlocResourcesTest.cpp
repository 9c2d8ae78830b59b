// SPDX-License-Identifier: MIT
// The program's own resources as the window system will read them.
#include "ExpectedItems.h"
#include "ResourceFile.h"
#include "WinConstants.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace fw::res;

constexpr std::uint32_t kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr std::uint32_t kLabel = kChild | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kCentredLabel = kLabel | SS_CENTERIMAGE;
constexpr std::uint32_t kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

TEST(BrenlocResources, CalculatorWindowTemplate) {
    const auto dlg = loadDialogTemplate(embeddedResources(), IDD_CALCULATOR);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->extended);
    EXPECT_EQ(dlg->style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_3DLOOK |
                              DS_SETFOREGROUND | DS_SETFONT);
    EXPECT_EQ(dlg->exStyle, static_cast<std::uint32_t>(WS_EX_APPWINDOW | WS_EX_STATICEDGE));
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_EQ(dlg->cx, 337);
    EXPECT_EQ(dlg->cy, 221);
    EXPECT_EQ(dlg->menu, ordinal(0));
    EXPECT_EQ(dlg->windowClass, ordinal(0));
    EXPECT_EQ(dlg->caption, u"Tavrin V2.0");
    EXPECT_EQ(dlg->pointSize, 8);
    EXPECT_EQ(dlg->weight, 0);
    EXPECT_FALSE(dlg->italic);
    EXPECT_EQ(dlg->charset, 1);
    EXPECT_EQ(dlg->typeface, u"MS Sans Serif");

    // A CONTROL statement names its class; the others give the predefined ordinal.
    const NameOrOrdinal B = ordinal(CLASS_BUTTON), E = ordinal(CLASS_EDIT), S = ordinal(CLASS_STATIC),
                        namedStatic = name(u"Static");
    constexpr std::uint32_t TR = WS_EX_TRANSPARENT, RA = WS_EX_RIGHT;
    expectItems(dlg->items,
                {
                    {B, IDOK, name(u"Exit"), 225, 5, 50, 15, kButton | BS_DEFPUSHBUTTON, 0},
                    {B, IDC_ABOUT, name(u"About"), 281, 5, 50, 15, kButton, 0},
                    {B, IDC_ATTEN_TO_RES, name(u"Atten > Res Values"), 240, 25, 75, 15, kButton | BS_MULTILINE, 0},
                    {S, kStatic, name(u"\"Pi\" - Configuration"), 5, 55, 61, 8, kLabel, 0},
                    {E, IDC_R2_OUT, name(u""), 220, 115, 30, 12, kEdit, TR},
                    {S, kStatic, name(u"R2"), 203, 128, 10, 10, kLabel, TR},
                    {S, kStatic, name(u"R2"), 112, 128, 10, 10, kLabel, TR},
                    {E, IDC_R2_IN, name(u""), 55, 115, 30, 12, kEdit, 0},
                    {E, IDC_R1, name(u""), 115, 65, 30, 12, kEdit, RA | TR},
                    {S, kStatic, name(u"R1"), 155, 86, 10, 10, kCentredLabel, TR},
                    {E, IDC_ATTEN_DB, name(u""), 121, 5, 35, 15, kEdit, RA},
                    {S, kStatic, name(u"(dB) Attenuation"), 161, 5, 55, 15, kCentredLabel, 0},
                    {E, IDC_INPUT_DBM, name(u""), 5, 5, 36, 15, kEdit, RA},
                    {S, kStatic, name(u"(dBm) Input Power"), 45, 5, 60, 15, kCentredLabel, 0},
                    {S, kStatic, name(u"Ohms"), 145, 65, 20, 10, kCentredLabel, 0},
                    {E, IDC_PD_R1, name(u""), 170, 65, 30, 12, kEdit, RA | TR},
                    {S, kStatic, name(u"mW"), 200, 65, 20, 10, kCentredLabel, 0},
                    {E, IDC_PD_R2_IN, name(u""), 55, 130, 30, 12, kEdit, 0},
                    {E, IDC_PD_R2_OUT, name(u""), 220, 130, 30, 12, kEdit, TR},
                    {namedStatic, kStatic, ordinal(IDB_PI_NETWORK), 90, 75, 153, 114, kChild | SS_BITMAP, 0},
                    {S, kStatic, name(u"Ohms"), 85, 115, 20, 10, kCentredLabel | SS_LEFTNOWORDWRAP, 0},
                    {S, kStatic, name(u"mW"), 85, 130, 20, 10, kCentredLabel, 0},
                    {S, kStatic, name(u"Ohms"), 250, 115, 20, 10, kCentredLabel | SS_LEFTNOWORDWRAP, 0},
                    {S, kStatic, name(u"mW"), 250, 130, 20, 10, kCentredLabel, 0},
                    {S, kStatic, name(u"Output Power"), 75, 190, 45, 10, kCentredLabel, 0},
                    {S, kStatic, name(u"Total Dissipation"), 75, 205, 55, 10, kCentredLabel, 0},
                    {E, IDC_OUTPUT_DBM, name(u""), 131, 190, 30, 12, kEdit, TR},
                    {E, IDC_PD_TOTAL, name(u""), 131, 205, 30, 12, kEdit, TR},
                    {E, IDC_INPUT_MW, name(u""), 5, 25, 36, 15, kEdit | WS_DISABLED, RA},
                    {S, kStatic, name(u"(mW) Input Power"), 45, 25, 60, 15, kCentredLabel, 0},
                    {B, IDC_RES_TO_ATTEN, name(u"Res Values > Atten"), 240, 45, 75, 15, kButton | BS_MULTILINE, 0},
                    {S, kStatic, name(u"Zo"), 230, 205, 9, 10, kCentredLabel, 0},
                    {E, IDC_ZO, name(u""), 245, 205, 30, 12, kEdit, TR},
                    {S, kStatic, name(u"Ohms"), 275, 205, 35, 10, kCentredLabel, 0},
                    {S, kStatic, name(u"dBm"), 165, 190, 20, 10, kCentredLabel, 0},
                    {S, kStatic, name(u"mW"), 165, 205, 20, 10, kCentredLabel, 0},
                });
}

TEST(BrenlocResources, AboutBoxTemplate) {
    const auto dlg = loadDialogTemplate(embeddedResources(), IDD_ABOUT);
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->extended);
    EXPECT_EQ(dlg->style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ(dlg->exStyle, 0u);
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_EQ(dlg->cx, 217);
    EXPECT_EQ(dlg->cy, 55);
    EXPECT_EQ(dlg->caption, u"About Tavrin");
    EXPECT_EQ(dlg->pointSize, 8);
    EXPECT_EQ(dlg->typeface, u"MS Sans Serif");
    constexpr std::uint32_t kWordStatic = 0xFFFF;  // IDC_STATIC in a WORD id
    const NameOrOrdinal S = ordinal(CLASS_STATIC);
    expectItems(dlg->items, {
                                {S, kWordStatic, ordinal(IDI_PI), 11, 17, 20, 20, kChild | SS_ICON, 0},
                                {S, kWordStatic, name(u"\"Pi\"  Tavrin"), 40, 10, 119, 18, kLabel | SS_NOPREFIX, 0},
                                {S, kWordStatic, name(u"Copyright (C) 1999"), 40, 36, 119, 8, kLabel, 0},
                                {ordinal(CLASS_BUTTON), IDOK, name(u"OK"), 178, 7, 32, 14,
                                 kButton | WS_GROUP | BS_DEFPUSHBUTTON, 0},
                            });
}

TEST(BrenlocResources, AboutMenuItemTextIsAboutBrenloc) {
    EXPECT_EQ(loadString(embeddedResources(), IDS_ABOUT_MENU), u"&About Brenloc...");
}

TEST(BrenlocResources, VersionResourceHoldsVersion1001AndTheProgramsStrings) {
    const ResourceEntry* entry = embeddedResources().find(RT_VERSION, VS_VERSION_INFO);
    ASSERT_NE(entry, nullptr);
    const auto version = parseVersionInfo(entry->data);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->signature, 0xFEEF04BDu);
    EXPECT_EQ(version->fileVersionMS, 0x00010000u);
    EXPECT_EQ(version->fileVersionLS, 0x00000001u);
    EXPECT_EQ(version->productVersionMS, 0x00010000u);
    EXPECT_EQ(version->productVersionLS, 0x00000001u);
    EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(version->fileOS, static_cast<std::uint32_t>(VOS__WINDOWS32));
    EXPECT_EQ(version->fileType, static_cast<std::uint32_t>(VFT_APP));
    ASSERT_EQ(version->stringTables.size(), 1u);
    EXPECT_EQ(version->stringTables[0].key, u"040904B0");
    using Strings = std::vector<std::pair<std::u16string, std::u16string>>;
    EXPECT_EQ(version->stringTables[0].strings, (Strings{
                                                    {u"CompanyName", u""},
                                                    {u"FileDescription", u"Brenloc MFC Application"},
                                                    {u"FileVersion", u"1, 0, 0, 1"},
                                                    {u"InternalName", u"Brenloc"},
                                                    {u"LegalCopyright", u"Copyright (C) 1999"},
                                                    {u"LegalTrademarks", u""},
                                                    {u"OriginalFilename", u"Brenloc.EXE"},
                                                    {u"ProductName", u"Brenloc Application"},
                                                    {u"ProductVersion", u"1, 0, 0, 1"},
                                                }));
    using Translations = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
    EXPECT_EQ(version->translations, (Translations{{0x0409, 1200}}));
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// llvm-rc splits the files into resources; rebuilt, they are the same bytes.
TEST(BrenlocResources, IconAndBitmapRebuildTheArtworkFiles) {
    const ResourceFile& file = embeddedResources();
    const std::vector<std::uint8_t> ico = readFile(BRENLOC_RES_DIR "/Brenloc.ico");
    const std::vector<std::uint8_t> bmp = readFile(BRENLOC_RES_DIR "/PiNetwork.bmp");
    ASSERT_FALSE(ico.empty());
    ASSERT_FALSE(bmp.empty());
    EXPECT_EQ(iconFileFromGroup(file, ordinal(IDI_PI)), ico);
    const ResourceEntry* bitmap = file.find(RT_BITMAP, IDB_PI_NETWORK);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmapFileFromResource(bitmap->data), bmp);
}

}  // namespace
