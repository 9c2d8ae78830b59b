// SPDX-License-Identifier: MIT
#include "Startup.h"

#include <string>

namespace fw {

// The entry point's work: name the application after its executable (no
// directory, no extension), run InitInstance once, and end with status 0
// when it returns. The program ignores its command line.
int runApplication(int, char**) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name(path, length);
    name.erase(0, name.find_last_of("\\/:") + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return runInstance(*app, name.empty() ? std::string("program") : name);
}

}  // namespace fw
