// SPDX-License-Identifier: MIT
// A file written whole or not at all. The text goes to a temporary file in
// the target's folder, which replaces the target only once it is flushed
// and closed, keeping the old file's mode; a symbolic link keeps pointing
// at the file it names, which is replaced. A device or a pipe (/dev/full,
// /dev/stdout) is written in place. Whatever fails, the old file is left as
// it was, no temporary stays behind, and the problem is one line naming the
// file and the system's reason. Paths are UTF-8 on every system.
#ifndef BRENLOC_ENGINE_OUTPUTFILE_H
#define BRENLOC_ENGINE_OUTPUTFILE_H

#include <cstdint>
#include <string>
#include <string_view>

class OutputFile {
public:
    explicit OutputFile(std::string path);
    // An uncommitted temporary is removed; the target stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // After the first failure nothing more is written; Commit reports it.
    void Write(std::string_view text);
    // Flushes, closes and puts the file in place. The problem, empty when
    // the file is written: "cannot write 'pad.s2p': No space left on device".
    std::string Commit();

private:
    void Open();
    void Fail(std::string reason);
    void Discard();

    std::string m_path;       // as given
    std::string m_target;     // the file replaced: the path with its links followed
    std::string m_temporary;  // empty when writing in place
    std::intptr_t m_handle = -1;
    std::string m_problem;
#ifdef _WIN32
    // The target and the temporary as Windows' wide functions take them,
    // converted from UTF-8 once.
    std::wstring m_wideTarget, m_wideTemporary;
#endif
};

// Whether path names a device or a pipe, which is written where it is
// rather than replaced (/dev/stdout, NUL, CON).
bool IsWrittenInPlace(const std::string& path);

// The whole text as the file at path; the problem, empty when written.
std::string WriteWholeFile(const std::string& path, std::string_view text);

// From now on an interrupt (Ctrl+C) or a termination request ends the
// program at once, status 128 plus the signal's number (130 for Ctrl+C),
// removing the temporary being written, so that no partial file is left.
void EndCleanlyOnInterrupt();

#endif
