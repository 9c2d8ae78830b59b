// SPDX-License-Identifier: MIT
#include "ControlNames.h"

#include "SystemLibrary.h"

#include <initguid.h>  // the annotation service's ids, defined here

#include <oleacc.h>

#include <string>

namespace fw {

namespace {

constexpr std::uint32_t kNoId16 = 0xFFFF;  // IDC_STATIC in a classic template
constexpr std::uint32_t kNoId32 = 0xFFFFFFFF;

bool isPicture(const res::DialogItemTemplate& item) {
    return res::predefinedClass(item.windowClass) == 0x82 && (item.style & SS_TYPEMASK) == SS_BITMAP &&
           item.text.isOrdinal;
}

// The string resource that names the item; empty when there is none.
std::wstring nameOf(const res::DialogItemTemplate& item) {
    const std::uint32_t id = isPicture(item) ? item.text.ordinal : item.id;
    if (id == 0 || id == kNoId16 || id == kNoId32 || id > 0xFFFF)
        return {};
    // A pointer into the resource itself: no length limit, no copy.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 && text ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

// ole32's three functions that start, use and end COM on this thread.
struct Com {
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    using Uninitialize = void(WINAPI*)();
    Initialize initialize = systemFunction<Initialize>("ole32.dll", "CoInitializeEx");
    CreateInstance createInstance = systemFunction<CreateInstance>("ole32.dll", "CoCreateInstance");
    Uninitialize uninitialize = systemFunction<Uninitialize>("ole32.dll", "CoUninitialize");
    bool ok() const { return initialize && createInstance && uninitialize; }
};

const Com& com() {
    static const Com functions;
    return functions;
}

}  // namespace

void ControlNames::clear() {
    if (m_services == nullptr)
        return;
    const MSAAPROPID name = PROPID_ACC_NAME;
    for (const HWND control : m_named)
        m_services->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &name, 1);
    m_named.clear();
}

ControlNames::~ControlNames() {
    if (m_services) {
        clear();
        m_services->Release();
    }
    if (m_comStarted)
        com().uninitialize();
}

void ControlNames::annotate(HWND dialog, const res::DialogTemplate& dialogTemplate) {
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const res::DialogItemTemplate& item : dialogTemplate.items) {
        if (control == nullptr)
            break;
        const std::wstring name = nameOf(item);
        if (!name.empty()) {
            if (m_services == nullptr) {
                if (!com().ok())
                    return;  // no COM: the system's names stay
                m_comStarted = SUCCEEDED(com().initialize(nullptr, COINIT_APARTMENTTHREADED));
                if (FAILED(com().createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                                IID_IAccPropServices, reinterpret_cast<void**>(&m_services)))) {
                    m_services = nullptr;
                    return;  // no annotation service: the system's names stay
                }
            }
            if (SUCCEEDED(
                    m_services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, name.c_str())))
                m_named.push_back(control);
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
}

}  // namespace fw
