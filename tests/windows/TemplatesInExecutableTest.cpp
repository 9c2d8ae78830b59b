// SPDX-License-Identifier: MIT
// The dialog templates the dialog manager builds the windows from are the
// ones llvm-rc compiled: the conversion to PE resources keeps every byte
// (windres compiling the script itself would not). The icon and the
// manifest as Windows reads them from the executable.
#include "ResourceFile.h"
#include "resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TemplatesInExecutable, DialogsAreByteForByteTheCompiledOnes) {
    const std::vector<std::uint8_t> resBytes = readFile(BRENLOC_RES);
    ASSERT_FALSE(resBytes.empty()) << BRENLOC_RES;
    const fw::res::ResourceFile res(resBytes);
    const HMODULE exe = LoadLibraryExA(BRENLOC_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr) << BRENLOC_EXE;

    for (const WORD id : {IDD_ABOUT, IDD_CALCULATOR}) {
        SCOPED_TRACE(id);
        const fw::res::ResourceEntry* compiled = res.find(fw::res::type::Dialog, id);
        ASSERT_NE(compiled, nullptr);
        const HRSRC found = FindResourceA(exe, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(fw::res::type::Dialog));
        ASSERT_NE(found, nullptr);
        const auto* linked = static_cast<const std::uint8_t*>(LockResource(LoadResource(exe, found)));
        ASSERT_NE(linked, nullptr);
        const std::vector<std::uint8_t> inExe(linked, linked + SizeofResource(exe, found));
        EXPECT_EQ(inExe, std::vector<std::uint8_t>(compiled->data.begin(), compiled->data.end()));
    }
    FreeLibrary(exe);
}

// The icon: the 32-pixel 16-colour image first, as it always was, then one
// for each size Windows asks for, the 256-pixel one a PNG; LoadImage picks
// the one of the size asked for.
TEST(TemplatesInExecutable, IconHasAnImageForEverySizeWindowsShows) {
    const HMODULE exe = LoadLibraryExA(BRENLOC_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr) << BRENLOC_EXE;
    const HRSRC group = FindResourceA(exe, MAKEINTRESOURCEA(IDI_PI), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const std::uint8_t*>(LockResource(LoadResource(exe, group)));
    ASSERT_GE(SizeofResource(exe, group), 6u);
    const int count = directory[4] | directory[5] << 8;
    ASSERT_EQ(SizeofResource(exe, group), 6u + 14u * count);
    std::vector<std::pair<int, int>> sizesAndDepths;  // 0 stands for 256 in the directory
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = directory + 6 + 14 * i;
        sizesAndDepths.emplace_back(entry[0] == 0 ? 256 : entry[0], entry[6] | entry[7] << 8);
        const WORD id = static_cast<WORD>(entry[12] | entry[13] << 8);
        const HRSRC image = FindResourceA(exe, MAKEINTRESOURCEA(id), RT_ICON);
        ASSERT_NE(image, nullptr);
        const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(exe, image)));
        EXPECT_EQ(entry[0] == 0, std::string(reinterpret_cast<const char*>(bytes), 4) == "\x89PNG") << i;
    }
    const std::vector<std::pair<int, int>> expected = {{32, 4}, {16, 4}, {48, 4}, {256, 32}};
    EXPECT_EQ(sizesAndDepths, expected);
    FreeLibrary(exe);

    for (const int size : {16, 32, 48}) {
        const auto icon = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PI), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask = {};
        GetObjectA(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, size);
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
        DestroyIcon(icon);
    }
}

// The manifest: Vista to 10 and 11 named as tested, system DPI aware, no
// elevation, and the classic controls (no common-controls 6 dependency).
TEST(TemplatesInExecutable, ManifestNamesTheSystemsAndTheDpiAwareness) {
    const HMODULE exe = LoadLibraryExA(BRENLOC_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr) << BRENLOC_EXE;
    const HRSRC found = FindResourceA(exe, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(exe, found)));
    const std::string manifest(bytes, SizeofResource(exe, found));
    FreeLibrary(exe);
    for (const char* system : {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                               "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                               "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + system + "\"/>"), std::string::npos) << system;
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos);
}

}  // namespace
