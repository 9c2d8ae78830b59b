// SPDX-License-Identifier: MIT
// Prints what the running designer's window shows in one of its controls,
// as a screen reader would ask the window for it: a line's text, or a
// list's rows, one a line, their cells separated by tabs.
//
//     window_text.exe CAPTION status|summary|results|states
//
// Status 1 when the window or the control is not there. The list's items
// live in the designer's process, so the item asked for is written there.
#include "DesignerIds.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A block of memory in another process, freed with it.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, std::size_t size)
        : m_process(process), m_address(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    ~RemoteBlock() {
        if (m_address)
            VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
    }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;
    char* address() const { return static_cast<char*>(m_address); }

private:
    HANDLE m_process;
    void* m_address;
};

bool PrintRows(HWND list) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process)
        return false;
    constexpr int kTextSize = 512;
    bool ok = true;
    {
        RemoteBlock block(process, sizeof(LVITEMA) + kTextSize);
        const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
        const int columns = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
        const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        ok = block.address() != nullptr;
        for (int row = 0; ok && row < rows; ++row) {
            std::string line;
            for (int column = 0; ok && column < columns; ++column) {
                LVITEMA item{};
                item.iSubItem = column;
                item.pszText = block.address() + sizeof(LVITEMA);
                item.cchTextMax = kTextSize;
                char text[kTextSize] = {};
                ok = WriteProcessMemory(process, block.address(), &item, sizeof item, nullptr) &&
                     SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                                  reinterpret_cast<LPARAM>(block.address())) >= 0 &&
                     ReadProcessMemory(process, item.pszText, text, kTextSize - 1, nullptr);
                line += (column ? "\t" : "") + std::string(text);
            }
            if (ok)
                std::printf("%s\n", line.c_str());
        }
    }
    CloseHandle(process);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_text CAPTION status|summary|results|states\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    const std::string what = argv[2];
    const int id = what == "status"    ? IDC_STATUS
                   : what == "summary" ? IDC_SUMMARY
                   : what == "results" ? IDC_RESULTS
                   : what == "states"  ? IDC_STATES
                                       : 0;
    const HWND control = window && id ? GetDlgItem(window, id) : nullptr;
    if (!control)
        return 1;
    if (id == IDC_RESULTS || id == IDC_STATES)
        return PrintRows(control) ? 0 : 1;
    char text[1024] = {};
    SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf("%s\n", text);
    return 0;
}
