// SPDX-License-Identifier: MIT
// Template fields that llvm-rc never writes (menus, creation data), built
// byte by byte.
#include "ResourceFile.h"
#include "WinConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace fw::res;

class TemplateBytes {
public:
    TemplateBytes& u16(std::uint16_t v) {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    TemplateBytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    TemplateBytes& text(std::u16string_view s) {
        for (char16_t c : s)
            u16(c);
        return u16(0);
    }
    TemplateBytes& raw(std::vector<std::uint8_t> b) {
        m_bytes.insert(m_bytes.end(), b.begin(), b.end());
        return *this;
    }
    TemplateBytes& align4() {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
        return *this;
    }
    Bytes bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

TEST(TemplateBytes, ClassicMenuClassAndCreationData) {
    TemplateBytes t;
    t.u32(WS_POPUP).u32(WS_EX_DLGMODALFRAME).u16(1).u16(1).u16(2).u16(3).u16(4);
    t.u16(0xFFFF).u16(5).text(u"DlgClass").text(u"Title");
    t.align4().u32(WS_CHILD).u32(0).u16(9).u16(8).u16(7).u16(6).u16(300);
    t.text(u"Custom").u16(0xFFFF).u16(12);
    t.u16(4).raw({0xAB, 0xCD});  // the size word counts itself
    const auto dlg = parseDialogTemplate(t.bytes());
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->extended);
    EXPECT_EQ(dlg->exStyle, static_cast<std::uint32_t>(WS_EX_DLGMODALFRAME));
    EXPECT_EQ(dlg->menu, NameOrOrdinal::fromOrdinal(5));
    EXPECT_EQ(dlg->windowClass, NameOrOrdinal::fromName(u"DlgClass"));
    EXPECT_EQ(dlg->caption, u"Title");
    EXPECT_FALSE(dlg->hasFont);
    ASSERT_EQ(dlg->items.size(), 1u);
    EXPECT_EQ(dlg->items[0].id, 300u);
    EXPECT_EQ(dlg->items[0].windowClass, NameOrOrdinal::fromName(u"Custom"));
    EXPECT_EQ(predefinedClass(dlg->items[0].windowClass), 0);
    EXPECT_EQ(dlg->items[0].text, NameOrOrdinal::fromOrdinal(12));
    EXPECT_EQ(dlg->items[0].creationData, (std::vector<std::uint8_t>{0xAB, 0xCD}));
}

TEST(TemplateBytes, ExtendedMenuNameHelpIdsAndCreationData) {
    TemplateBytes t;
    t.u16(1).u16(0xFFFF).u32(55).u32(0).u32(WS_POPUP | DS_SHELLFONT).u16(1).u16(0).u16(0).u16(9).u16(9);
    t.text(u"MAINMENU").u16(0).text(u"").u16(10).u16(400).u16(0x0100).text(u"Tahoma");
    t.align4().u32(66).u32(WS_EX_TRANSPARENT).u32(WS_CHILD).u16(1).u16(2).u16(3).u16(4).u32(0x12345);
    t.u16(0xFFFF).u16(CLASS_LISTBOX).text(u"");
    t.u16(3).raw({1, 2, 3});
    const auto dlg = parseDialogTemplate(t.bytes());
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->extended);
    EXPECT_EQ(dlg->helpId, 55u);
    EXPECT_EQ(dlg->menu, NameOrOrdinal::fromName(u"MAINMENU"));
    EXPECT_EQ(dlg->windowClass, NameOrOrdinal::fromOrdinal(0));
    EXPECT_TRUE(dlg->hasFont);  // DS_SHELLFONT includes DS_SETFONT
    EXPECT_EQ(dlg->weight, 400);
    EXPECT_FALSE(dlg->italic);
    EXPECT_EQ(dlg->charset, 1);
    EXPECT_EQ(dlg->typeface, u"Tahoma");
    ASSERT_EQ(dlg->items.size(), 1u);
    const DialogItemTemplate& item = dlg->items[0];
    EXPECT_EQ(item.helpId, 66u);
    EXPECT_EQ(item.exStyle, static_cast<std::uint32_t>(WS_EX_TRANSPARENT));
    EXPECT_EQ(item.style, static_cast<std::uint32_t>(WS_CHILD));
    EXPECT_EQ(item.id, 0x12345u);  // extended ids are DWORDs
    EXPECT_EQ(predefinedClass(item.windowClass), CLASS_LISTBOX);
    EXPECT_EQ(item.text, NameOrOrdinal::fromName(u""));
    EXPECT_EQ(item.creationData, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(TemplateBytes, PredefinedClassesByNameInAnyCaseAndByOrdinal) {
    const std::pair<NameOrOrdinal, std::uint16_t> cases[] = {
        {NameOrOrdinal::fromName(u"button"), CLASS_BUTTON},
        {NameOrOrdinal::fromName(u"Edit"), CLASS_EDIT},
        {NameOrOrdinal::fromName(u"STATIC"), CLASS_STATIC},
        {NameOrOrdinal::fromName(u"ListBox"), CLASS_LISTBOX},
        {NameOrOrdinal::fromName(u"scrollbar"), CLASS_SCROLLBAR},
        {NameOrOrdinal::fromName(u"ComboBox"), CLASS_COMBOBOX},
        {NameOrOrdinal::fromName(u"Statics"), 0},
        {NameOrOrdinal::fromName(u""), 0},
        // The ordinals run from BUTTON to COMBOBOX, both included.
        {NameOrOrdinal::fromOrdinal(0x7F), 0},
        {NameOrOrdinal::fromOrdinal(CLASS_BUTTON), CLASS_BUTTON},
        {NameOrOrdinal::fromOrdinal(CLASS_COMBOBOX), CLASS_COMBOBOX},
        {NameOrOrdinal::fromOrdinal(0x86), 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(predefinedClass(cases[i].first), cases[i].second) << "case " << i;
}

TEST(TemplateBytes, BrokenTemplatesReadAsAbsent) {
    struct Case {
        const char* what;
        TemplateBytes bytes;
    };
    auto header = [](std::uint16_t count) {
        TemplateBytes t;
        t.u32(WS_POPUP).u32(0).u16(count).u16(0).u16(0).u16(1).u16(1).u16(0).u16(0).u16(0);
        return t;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", TemplateBytes{}});
    cases.push_back({"cut in the fixed fields", TemplateBytes{}.u32(WS_POPUP).u16(0)});
    cases.push_back({"caption without terminator",
                     TemplateBytes{}.u32(WS_POPUP).u32(0).u16(0).u16(0).u16(0).u16(1).u16(1).u16(0).u16(0).u16('A')});
    cases.push_back(
        {"font promised, missing",
         TemplateBytes{}.u32(WS_POPUP | DS_SETFONT).u32(0).u16(0).u16(0).u16(0).u16(1).u16(1).u16(0).u16(0).u16(0)});
    cases.push_back({"more controls than bytes", header(3)});
    cases.push_back({"control cut short", header(1).align4().u32(WS_CHILD).u32(0).u16(1)});
    cases.push_back({"creation data past the end",
                     header(1).align4().u32(WS_CHILD).u32(0).u16(0).u16(0).u16(1).u16(1).u16(1).u16(0).u16(0).u16(40)});
    cases.push_back({"classic size word of 1",
                     header(1).align4().u32(WS_CHILD).u32(0).u16(0).u16(0).u16(1).u16(1).u16(1).u16(0).u16(0).u16(1)});
    for (const Case& c : cases)
        EXPECT_FALSE(parseDialogTemplate(c.bytes.bytes())) << c.what;
}

}  // namespace
