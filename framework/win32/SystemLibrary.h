// SPDX-License-Identifier: MIT
// Functions of system DLLs that the program needs only now and then, found
// when first called. Importing shell32 alone adds a sixth to the program's
// start-up under Wine (its initialisation, and the libraries it loads); the
// help page and the screen readers' names need it, and ole32, only later.
#ifndef FRAMEWORK_WIN32_SYSTEMLIBRARY_H
#define FRAMEWORK_WIN32_SYSTEMLIBRARY_H

#include <windows.h>

namespace fw {

// The function `name` of the system DLL `dll` as type Function; nullptr
// when either is missing. The DLL stays loaded for the rest of the run.
template <typename Function>
Function systemFunction(const char* dll, const char* name) {
    HMODULE module = GetModuleHandleA(dll);
    if (module == nullptr)
        module = LoadLibraryA(dll);
    const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Through a generic function pointer, as FARPROC's own type is a guess.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace fw

#endif
