// SPDX-License-Identifier: MIT
// AfxMessageBox: a dialog of the framework like every other, with its drawn
// caption (the program's name), system menu, frame and keyboard rules,
// modal to the main window. Its template is laid out here for the text: the
// icon on the left, the text beside it, the buttons centred below.
#include "AnsiCodePage.h"
#include "DialogFont.h"
#include "ModalDialog.h"
#include "WinApp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// Each button's id and text, left to right.
using Buttons = std::vector<std::pair<int, const char16_t*>>;

Buttons buttonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}};
        case MB_YESNOCANCEL: return {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}};
        case MB_YESNO: return {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
        case MB_RETRYCANCEL: return {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}};
        default: return {{IDOK, u"OK"}};
    }
}

std::uint16_t iconFor(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND: return IDI_HAND;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
        case MB_ICONINFORMATION: return IDI_ASTERISK;
        default: return 0;
    }
}

// Pixels to dialog units, rounded up so that nothing is cut off.
int toDluX(int pixels, fw::BaseUnits units) { return (pixels * 4 + units.cx - 1) / units.cx; }
int toDluY(int pixels, fw::BaseUnits units) { return (pixels * 8 + units.cy - 1) / units.cy; }

fw::res::DialogItemTemplate item(DWORD style, int x, int y, int cx, int cy, int id, WORD windowClass,
                                 fw::res::NameOrOrdinal text) {
    fw::res::DialogItemTemplate result;
    result.style = WS_CHILD | WS_VISIBLE | style;
    result.x = static_cast<std::int16_t>(x);
    result.y = static_cast<std::int16_t>(y);
    result.cx = static_cast<std::int16_t>(cx);
    result.cy = static_cast<std::int16_t>(cy);
    result.id = static_cast<std::uint32_t>(id) & 0xFFFF;
    result.windowClass = fw::res::NameOrOrdinal::fromOrdinal(windowClass);
    result.text = std::move(text);
    return result;
}

fw::res::DialogTemplate messageBoxTemplate(const std::u16string& caption, const std::u16string& text, UINT type) {
    fw::res::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dialog.caption = caption;
    dialog.hasFont = true;
    dialog.pointSize = 8;
    dialog.typeface = u"MS Sans Serif";

    const QFont font = fw::dialogFont(dialog, fw::screenDpi());
    const fw::BaseUnits units = fw::measureBaseUnits(font);
    // Long lines wrap at about half the screen's width.
    int wrapWidth = 400;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wrapWidth = std::max(wrapWidth, screen->availableGeometry().width() / 2);
    const QRect textPixels = QFontMetrics(font).boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap,
                                                             QString::fromStdU16String(text));

    constexpr int kMargin = 7;
    constexpr int kGap = 8;
    constexpr int kButtonWidth = 50;
    constexpr int kButtonHeight = 14;
    constexpr int kButtonGap = 4;
    const std::uint16_t icon = iconFor(type);
    const int iconCx = icon ? toDluX(GetSystemMetrics(SM_CXICON), units) : 0;
    const int iconCy = icon ? toDluY(GetSystemMetrics(SM_CYICON), units) : 0;
    const int textCx = toDluX(textPixels.width(), units) + 1;
    const int textCy = toDluY(textPixels.height(), units);
    const int textX = kMargin + (icon ? iconCx + kGap : 0);
    const int textY = kMargin + std::max(0, (iconCy - textCy) / 2);

    const Buttons buttons = buttonsFor(type);
    const int buttonCount = static_cast<int>(buttons.size());
    const int buttonsCx = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
    const int width = std::max(textX + textCx + kMargin, buttonsCx + 2 * kMargin);
    const int buttonsY = kMargin + std::max(iconCy, textY - kMargin + textCy) + kGap;

    if (icon)
        dialog.items.push_back(item(SS_ICON, kMargin, kMargin, iconCx, iconCy, IDC_STATIC, CLASS_STATIC,
                                    fw::res::NameOrOrdinal::fromOrdinal(icon)));
    dialog.items.push_back(item(SS_LEFT | SS_NOPREFIX | WS_GROUP, textX, textY, textCx, textCy, IDC_STATIC,
                                CLASS_STATIC, fw::res::NameOrOrdinal::fromName(text)));
    // The first button is the default one and starts the buttons' group.
    int x = (width - buttonsCx) / 2;
    DWORD style = BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP;
    for (const auto& [id, label] : buttons) {
        dialog.items.push_back(item(style, x, buttonsY, kButtonWidth, kButtonHeight, id, CLASS_BUTTON,
                                    fw::res::NameOrOrdinal::fromName(label)));
        x += kButtonWidth + kButtonGap;
        style = BS_PUSHBUTTON | WS_TABSTOP;
    }
    dialog.cx = static_cast<std::int16_t>(width);
    dialog.cy = static_cast<std::int16_t>(buttonsY + kButtonHeight + kMargin);
    return dialog;
}

// Each button ends the box with its own id. Escape and the close box mean
// Cancel; a box without a Cancel button ignores them, but one with only OK
// takes them for OK.
class MessageBoxDialog : public CDialog {
public:
    explicit MessageBoxDialog(UINT type) : CDialog(0), m_buttons(buttonsFor(type)) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
            return CDialog::WindowProc(message, wParam, lParam);
        const int id = LOWORD(wParam);
        const int answer = id == IDCANCEL && m_buttons.size() == 1 ? m_buttons.front().first : id;
        if (std::any_of(m_buttons.begin(), m_buttons.end(),
                        [answer](const auto& button) { return button.first == answer; }))
            EndDialog(answer);
        return 0;
    }

private:
    Buttons m_buttons;
};

}  // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    if (QApplication::instance() == nullptr)
        return IDOK;
    const CWinApp* app = AfxGetApp();
    const std::u16string caption = fw::ansiToUtf16(app && app->m_pszAppName ? app->m_pszAppName : "");
    const std::u16string text = fw::ansiToUtf16(lpszText ? lpszText : "");
    MessageBoxDialog dialog(nType);
    if (nType & MB_ICONMASK)
        QApplication::beep();
    const INT_PTR result = fw::runModalDialog(dialog, messageBoxTemplate(caption, text, nType), nullptr);
    return result < 0 ? 0 : static_cast<int>(result);
}
