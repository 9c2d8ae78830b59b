// SPDX-License-Identifier: MIT
#include "OutputFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brenloc-output-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_folder = name;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string At(const std::string& name) const { return (m_folder / name).string(); }
    // Every name in the folder: what a run leaves behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path m_folder;
};

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

}  // namespace

TEST_F(OutputFileTest, ReplacesTheFileKeepingItsModeAndLeavesNoTemporary) {
    const std::string path = At("pad.s2p");
    Put(path, "old");
    chmod(path.c_str(), 0640);
    OutputFile file(path);
    file.Write("new ");
    EXPECT_EQ(Read(path), "old");  // nothing reaches the target before the end
    file.Write("text");
    EXPECT_EQ(file.Commit(), "");
    EXPECT_EQ(Read(path), "new text");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"pad.s2p"});

    // A new file gets the mode the umask leaves.
    const mode_t mask = umask(022);
    EXPECT_EQ(WriteWholeFile(At("new.s2p"), "x"), "");
    umask(mask);
    EXPECT_EQ(ModeOf(At("new.s2p")), 0644u);
}

TEST_F(OutputFileTest, WritesThroughASymbolicLinkToTheFileItNames) {
    fs::create_directory(m_folder / "data");
    Put(At("data/real.s2p"), "old");
    fs::create_symlink("data/real.s2p", m_folder / "link.s2p");
    EXPECT_EQ(WriteWholeFile(At("link.s2p"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.s2p"));
    EXPECT_EQ(Read(At("data/real.s2p")), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"data", "link.s2p"}));
    EXPECT_EQ(fs::directory_iterator(m_folder / "data")->path().filename(), "real.s2p");
}

TEST_F(OutputFileTest, AFailureNamesTheFileAndTheReasonAndLeavesTheOldFile) {
    Put(At("keep.s2p"), "old");
    fs::create_directory(m_folder / "folder.s2p");
    const struct {
        std::string path;
        std::string problem;
    } kCases[] = {
        {At("missing/pad.s2p"), "cannot write '" + At("missing/pad.s2p") + "': No such file or directory"},
        {At("folder.s2p"), "cannot write '" + At("folder.s2p") + "': Is a directory"},
        {"/dev/full", "cannot write '/dev/full': No space left on device"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(WriteWholeFile(c.path, std::string(100000, 'x')), c.problem);
    EXPECT_EQ(Read(At("keep.s2p")), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.s2p", "keep.s2p"}));
    EXPECT_TRUE(fs::is_empty(m_folder / "folder.s2p"));
}

TEST_F(OutputFileTest, AFileNeverCommittedIsNotWritten) {
    const std::string path = At("pad.s2p");
    Put(path, "old");
    {
        OutputFile file(path);
        file.Write("half of it");
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"pad.s2p"});
}

TEST_F(OutputFileTest, AnInterruptEndsWithStatus130AndRemovesTheTemporary) {
    const std::string path = At("pad.s2p");
    Put(path, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EndCleanlyOnInterrupt();
        OutputFile file(path);
        file.Write("half of it");
        raise(SIGINT);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"pad.s2p"});
}
