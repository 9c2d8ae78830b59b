// SPDX-License-Identifier: MIT
// What the framework adds to the real calculator window, looked at while
// the window is being created: the picture drawn to the dialog's scale
// (run at several DPIs by dpi_test.sh), every field's name as a screen
// reader reads it through Active Accessibility, the caption's icon, and
// the system's colours under a high-contrast scheme.
#include <windows.h>

#include <oleacc.h>

#include "BrenlocDlg.h"
#include "ResourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The calculator window; `look` runs once the window is on screen and
// painted and `ready` holds (for a few seconds at most), checked on a timer,
// whose messages come only when nothing else is waiting.
class LookedAtDialog : public CBrenlocDlg {
public:
    LookedAtDialog(std::function<void(HWND)> look, std::function<bool(HWND)> ready)
        : m_look(std::move(look)), m_ready(std::move(ready)) {}

protected:
    static constexpr UINT_PTR kLookTimer = 0x1F;
    static constexpr int kMostChecks = 300;

    BOOL OnInitDialog() override {
        CBrenlocDlg::OnInitDialog();
        ::SetTimer(m_hWnd, kLookTimer, USER_TIMER_MINIMUM, nullptr);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_TIMER || wParam != kLookTimer)
            return CBrenlocDlg::WindowProc(message, wParam, lParam);
        if (!m_ready(m_hWnd) && ++m_checks < kMostChecks)
            return 0;
        ::KillTimer(m_hWnd, kLookTimer);
        m_look(m_hWnd);
        EndDialog(IDOK);
        return 0;
    }

private:
    std::function<void(HWND)> m_look;
    std::function<bool(HWND)> m_ready;
    int m_checks = 0;
};

void lookAtCalculator(
    std::function<void(HWND)> look, std::function<bool(HWND)> ready = [](HWND) { return true; }) {
    CWinApp app("Brenloc");
    LookedAtDialog dialog(std::move(look), std::move(ready));
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

// The picture's template item and its control.
struct Picture {
    fw::res::DialogItemTemplate item;
    HWND control = nullptr;
};

Picture findPicture(HWND dialog) {
    const HMODULE module = GetModuleHandleA(nullptr);
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDD_CALCULATOR), RT_DIALOG);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    const auto parsed = fw::res::parseDialogTemplate({bytes, SizeofResource(module, found)});
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const auto& item : parsed->items) {
        if ((item.style & SS_TYPEMASK) == SS_BITMAP && fw::res::predefinedClass(item.windowClass) == 0x82)
            return {item, control};
        control = GetWindow(control, GW_HWNDNEXT);
    }
    return {};
}

// The bitmap's pixels as 0x00RRGGBB, row 0 at the top.
std::vector<DWORD> pixels(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> out(static_cast<std::size_t>(width) * height);
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, height, out.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return out;
}

// The picture covers its control's rectangle in the template, within a
// dialog unit, with an image of the control's size; at twice the bitmap's
// scale or more, by whole pixels of the bitmap drawn for 96 DPI.
TEST(DialogDecorations, PictureIsDrawnToTheDialogsScale) {
    lookAtCalculator([](HWND dialog) {
        const Picture picture = findPicture(dialog);
        ASSERT_NE(picture.control, nullptr);
        RECT wanted = {picture.item.x, picture.item.y, picture.item.x + picture.item.cx,
                       picture.item.y + picture.item.cy};
        MapDialogRect(dialog, &wanted);
        RECT unit = {0, 0, 4, 8};
        MapDialogRect(dialog, &unit);
        RECT shown;
        GetClientRect(picture.control, &shown);
        const int dpi = [] {
            const HDC screen = GetDC(nullptr);
            const int value = GetDeviceCaps(screen, LOGPIXELSX);
            ReleaseDC(nullptr, screen);
            return value;
        }();
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        // dpi_test.sh names the DPI it set up, so that a setting that did
        // not take cannot pass for 96 DPI.
        if (const char* expected = std::getenv("BRENLOC_EXPECT_DPI")) {
            ASSERT_EQ(dpi, std::atoi(expected));
        }
        EXPECT_LE(std::abs(shown.right - (wanted.right - wanted.left)), (unit.right + 3) / 4);
        EXPECT_LE(std::abs(shown.bottom - (wanted.bottom - wanted.top)), (unit.bottom + 7) / 8);

        const auto image = reinterpret_cast<HBITMAP>(SendMessageA(picture.control, STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP size = {};
        ASSERT_NE(GetObjectA(image, sizeof size, &size), 0);
        EXPECT_EQ(size.bmWidth, shown.right);
        EXPECT_EQ(size.bmHeight, shown.bottom);

        const auto original = static_cast<HBITMAP>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PI_NETWORK), IMAGE_BITMAP, 0, 0, 0));
        BITMAP originalSize = {};
        ASSERT_NE(GetObjectA(original, sizeof originalSize, &originalSize), 0);
        const int whole = size.bmWidth / originalSize.bmWidth;
        if (whole * originalSize.bmWidth == size.bmWidth && whole * originalSize.bmHeight == size.bmHeight) {
            const std::vector<DWORD> from = pixels(original, originalSize.bmWidth, originalSize.bmHeight);
            const std::vector<DWORD> to = pixels(image, size.bmWidth, size.bmHeight);
            int wrong = 0;
            for (int y = 0; y < size.bmHeight; ++y)
                for (int x = 0; x < size.bmWidth; ++x)
                    wrong += to[y * size.bmWidth + x] != from[(y / whole) * originalSize.bmWidth + x / whole];
            EXPECT_EQ(wrong, 0) << "pixels not copies of the bitmap's at " << whole << " times";
        } else {
            EXPECT_GT(dpi, 96) << "a bitmap drawn for 96 DPI changed at 96 DPI";
        }
        DeleteObject(original);
    });
}

// The caption shows the icon's own small image, pixel for pixel, not the
// large one shrunk.
TEST(DialogDecorations, CaptionIconIsTheSmallImage) {
    lookAtCalculator([](HWND dialog) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        const auto caption = reinterpret_cast<HICON>(SendMessageA(dialog, WM_GETICON, ICON_SMALL, 0));
        const auto own = static_cast<HICON>(
            LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PI), IMAGE_ICON, size, size, 0));
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(own, nullptr);
        ICONINFO shown = {}, wanted = {};
        ASSERT_TRUE(GetIconInfo(caption, &shown));
        ASSERT_TRUE(GetIconInfo(own, &wanted));
        BITMAP shownSize = {};
        GetObjectA(shown.hbmColor, sizeof shownSize, &shownSize);
        EXPECT_EQ(shownSize.bmWidth, size);
        EXPECT_EQ(pixels(shown.hbmColor, size, size), pixels(wanted.hbmColor, size, size));
        EXPECT_EQ(pixels(shown.hbmMask, size, size), pixels(wanted.hbmMask, size, size));
        for (const HBITMAP bitmap : {shown.hbmColor, shown.hbmMask, wanted.hbmColor, wanted.hbmMask})
            DeleteObject(bitmap);
        DestroyIcon(own);
    });
}

// Every field and the picture, each with the string resource that names it.
std::vector<std::pair<HWND, std::wstring>> expectedNames(HWND dialog) {
    std::vector<std::pair<HWND, UINT>> controls;
    for (const int id : {IDC_R2_OUT, IDC_R2_IN, IDC_R1, IDC_ATTEN_DB, IDC_INPUT_DBM, IDC_PD_R2_IN, IDC_PD_R1,
                         IDC_PD_R2_OUT, IDC_OUTPUT_DBM, IDC_PD_TOTAL, IDC_INPUT_MW, IDC_ZO})
        controls.emplace_back(GetDlgItem(dialog, id), id);
    controls.emplace_back(findPicture(dialog).control, IDB_PI_NETWORK);
    std::vector<std::pair<HWND, std::wstring>> names;
    for (const auto& [control, stringId] : controls) {
        wchar_t text[256] = {};
        LoadStringW(GetModuleHandleW(nullptr), stringId, text, 256);
        names.emplace_back(control, text);
    }
    return names;
}

std::string narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

// A stand-in annotation service, registered for this process in place of
// the system's: it records the names it is given.
class RecordingServices : public IAccPropServices, public IClassFactory {
public:
    std::vector<std::pair<HWND, std::wstring>> names;

    HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IAccPropServices)
            *out = static_cast<IAccPropServices*>(this);
        else if (iid == IID_IClassFactory)
            *out = static_cast<IClassFactory*>(this);
        else
            return *out = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }  // lives on the test's stack
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown*, REFIID iid, void** out) override { return QueryInterface(iid, out); }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property, LPCWSTR text) override {
        if (object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF && property == PROPID_ACC_NAME)
            names.emplace_back(hwnd, text);
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override { return S_OK; }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
};

// The framework gives every field and the picture its string resource as
// its name, and nothing else a name.
TEST(DialogDecorations, EveryFieldIsGivenItsName) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    RecordingServices services;
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(&services), CLSCTX_INPROC_SERVER,
                                    REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    lookAtCalculator(
        [&services](HWND dialog) {
            const auto want = expectedNames(dialog);
            ASSERT_EQ(services.names.size(), want.size());
            for (const auto& [control, name] : want) {
                SCOPED_TRACE(narrow(name));
                auto given = std::find_if(services.names.begin(), services.names.end(),
                                          [control](const auto& entry) { return entry.first == control; });
                ASSERT_NE(given, services.names.end());
                EXPECT_EQ(narrow(given->second), narrow(name));
            }
        },
        [&services](HWND) { return !services.names.empty(); });
    CoRevokeClassObject(cookie);
    CoUninitialize();
}

// The name a screen reader reads for the control; none when it cannot ask.
std::optional<std::wstring> readName(HWND control) {
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible)) != S_OK)
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT answered = accessible->get_accName(self, &name);
    accessible->Release();
    if (answered != S_OK)
        return std::nullopt;
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

// A screen reader reads each of those names back through Active
// Accessibility. Wine 8's annotation service stores nothing (its
// SetHwndPropStr is a stub that answers E_NOTIMPL): there the test skips.
TEST(DialogDecorations, ScreenReadersReadEveryFieldsName) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IAccPropServices* system = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                               reinterpret_cast<void**>(&system)),
              S_OK);
    const HRESULT stores = system->SetHwndPropStr(GetDesktopWindow(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                  PROPID_ACC_NAME, L"probe");
    if (SUCCEEDED(stores)) {
        const MSAAPROPID name = PROPID_ACC_NAME;
        system->ClearHwndProps(GetDesktopWindow(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    }
    system->Release();
    if (FAILED(stores)) {
        CoUninitialize();
        GTEST_SKIP() << "this system's annotation service stores no names (SetHwndPropStr: 0x" << std::hex << stores
                     << ")";
    }
    // The names are given once the window is painted: until the first
    // field reads its own.
    const auto named = [](HWND dialog) {
        const auto want = expectedNames(dialog);
        return !want.empty() && readName(want.front().first) == want.front().second;
    };
    lookAtCalculator(
        [](HWND dialog) {
            for (const auto& [control, want] : expectedNames(dialog)) {
                SCOPED_TRACE(narrow(want));
                const std::optional<std::wstring> name = readName(control);
                ASSERT_TRUE(name.has_value());
                EXPECT_EQ(narrow(*name), narrow(want));
            }
        },
        named);
    CoUninitialize();
}

// Under a high-contrast scheme the dialog and its labels get the system's
// brush and text colour, not the program's grey; otherwise the program's.
// Skips where the scheme cannot be switched on.
TEST(DialogDecorations, HighContrastTakesTheSystemsColours) {
    HIGHCONTRASTA before = {sizeof before, 0, nullptr};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof before, &before, 0));
    for (const bool contrast : {false, true}) {
        SCOPED_TRACE(contrast ? "high contrast" : "normal");
        HIGHCONTRASTA setting = {sizeof setting, contrast ? DWORD{HCF_HIGHCONTRASTON} : DWORD{0}, nullptr};
        if (!SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof setting, &setting, 0))
            GTEST_SKIP() << "this system cannot switch high contrast on (Wine 8 leaves SPI_SETHIGHCONTRAST out)";
        lookAtCalculator([contrast](HWND dialog) {
            const HWND label = GetWindow(GetDlgItem(dialog, IDC_INPUT_DBM), GW_HWNDNEXT);
            const HDC dc = GetDC(label);
            SetTextColor(dc, RGB(1, 2, 3));
            const auto brush = reinterpret_cast<HBRUSH>(
                SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
            LOGBRUSH ground = {};
            GetObjectA(brush, sizeof ground, &ground);
            const COLORREF text = GetTextColor(dc);
            ReleaseDC(label, dc);
            if (contrast) {
                EXPECT_EQ(text, GetSysColor(COLOR_WINDOWTEXT));
                EXPECT_EQ(ground.lbColor, GetSysColor(COLOR_BTNFACE));
            } else {
                EXPECT_EQ(text, RGB(0, 0, 0));
                EXPECT_EQ(ground.lbColor, RGB(192, 192, 192));
            }
        });
    }
    SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof before, &before, 0);
}

}  // namespace
