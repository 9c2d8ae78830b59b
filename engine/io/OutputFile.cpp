// SPDX-License-Identifier: MIT
// What every system's output file shares; OutputFilePosix.cpp and
// OutputFileWindows.cpp open, write and replace.
#include "OutputFile.h"

#include "ValueReader.h"

OutputFile::OutputFile(std::string path) : m_path(std::move(path)) { Open(); }

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Fail(std::string reason) {
    if (m_problem.empty())
        m_problem = "cannot write '" + EscapedText(m_path) + "': " + reason;
    Discard();
}

std::string WriteWholeFile(const std::string& path, std::string_view text) {
    OutputFile file(path);
    file.Write(text);
    return file.Commit();
}
