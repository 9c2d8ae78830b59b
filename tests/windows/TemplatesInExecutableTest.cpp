// SPDX-License-Identifier: MIT
// The dialog templates the dialog manager builds the windows from are the
// ones llvm-rc compiled: the conversion to PE resources keeps every byte
// (windres compiling the script itself would not).
#include "ResourceFile.h"
#include "resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
