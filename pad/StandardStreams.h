// SPDX-License-Identifier: MIT
// The command line and the standard streams as the user typed and reads
// them. Arguments arrive in UTF-8, also on Windows, where the program reads
// its wide command line rather than the one in the ANSI code page, which
// turns a Greek or Chinese file name into question marks. Output is UTF-8
// bytes into a file or a pipe; on a Windows console the same text is
// written as UTF-16, which shows every character whatever its code page.
#ifndef PAD_STANDARDSTREAMS_H
#define PAD_STANDARDSTREAMS_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The program's arguments, its own name left out.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// stdout or stderr. Write and Flush return false on failure, with errno
// set where the C library sets it.
class StandardStream {
public:
    explicit StandardStream(std::FILE* stream);
    bool Write(std::string_view text);
    bool Flush();

private:
    std::FILE* m_stream;
#ifdef _WIN32
    void* m_console = nullptr;  // the console's handle, when the stream is one
    std::string m_pending;      // the first bytes of a character split between writes
#endif
};

#endif
