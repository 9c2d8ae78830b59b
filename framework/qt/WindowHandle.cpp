// SPDX-License-Identifier: MIT
#include "WindowHandle.h"

#include "Accessibility.h"
#include "CaptionBar.h"
#include "DesignControls.h"
#include "DialogKeyboard.h"
#include "DialogWindow.h"
#include "FrameSettle.h"
#include "OwnerDrawnStatic.h"
#include "WinConstants.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

QWidget* ownerWidget(HWND owner) { return owner ? owner->window() : nullptr; }

}  // namespace

HWND__::HWND__(CWnd& wnd, const fw::res::DialogTemplate& dialog, HWND owner)
    : wnd(wnd), style(dialog.style), exStyle(dialog.exStyle), m_owner(ownerWidget(owner)) {
    m_window = std::make_unique<fw::DialogWindow>(*this, m_owner);
    const int dpi = fw::screenDpi();
    const QFont font = fw::dialogFont(dialog, dpi);
    const fw::BaseUnits units = fw::measureBaseUnits(font);
    QWidget* clientArea = client();
    clientArea->setFont(font);
    if (fw::CaptionBar* bar = caption())
        bar->setTitle(QString::fromStdU16String(dialog.caption));
    m_window->setWindowTitle(QString::fromStdU16String(dialog.caption));
    m_window->setClientSize(fw::dialogUnitsToPixels(0, 0, dialog.cx, dialog.cy, units).size());

    m_controls = fw::createControls(dialog, clientArea, units);
    connectButtons();
    fw::connectOwnerDrawing(*this);
    watchKeyboard();
    m_menuMode = std::make_unique<fw::MenuMode>(*m_window, style, [this](UINT id) { sendSysCommand(id); });
    m_painting = std::make_unique<fw::ClientPainting>(wnd, *m_window);

    // A dialog with an owner blocks it while it runs.
    if (m_owner)
        m_window->setWindowModality(Qt::WindowModal);
}

void HWND__::connectButtons() {
    for (fw::Control& control : m_controls) {
        if (control.kind == fw::ControlKind::PushButton) {
            const int id = control.id;
            QObject::connect(static_cast<QPushButton*>(control.widget.data()), &QPushButton::clicked,
                             [this, id] { sendCommand(id, BN_CLICKED); });
        }
        if (control.isDefaultButtonStyle() && m_defaultId == 0)
            m_defaultId = control.id;
        fw::connectDesignControl(*this, control);
    }
}

void HWND__::watchKeyboard() {
    auto* keyboard = new fw::DialogKeyboard(*this);
    keyboard->watch(m_window.get());
    keyboard->watch(client());
    // A control's keys may go to a part of it: a tab control's bar.
    for (fw::Control& control : m_controls) {
        keyboard->watch(control.widget);
        for (QWidget* part : control.widget->findChildren<QWidget*>())
            keyboard->watch(part);
    }
}

HWND__::~HWND__() {
    fw::settleFrames(*m_window);
    // The owner becomes the active window again, with its focus where it was.
    m_window->hide();
    fw::reportBlockedOwner(m_owner);
    if (m_owner && m_owner->isVisible())
        m_owner->activateWindow();
    m_window.reset();
}

QWidget* HWND__::client() const { return m_window->client(); }

fw::CaptionBar* HWND__::caption() const { return m_window->caption(); }

fw::Control* HWND__::control(int id) {
    for (fw::Control& control : m_controls) {
        if (control.hasId(id))
            return &control;
    }
    return nullptr;
}

fw::Control* HWND__::focusedControl() {
    const QWidget* focus = m_window->focusWidget();
    for (fw::Control& control : m_controls) {
        if (control.widget && focus && (control.widget == focus || control.widget->isAncestorOf(focus)))
            return &control;
    }
    return nullptr;
}

bool HWND__::isIconic() const { return m_window->isIconic(); }

void HWND__::sendCommand(int id, UINT code) {
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), 0);
}

void HWND__::clickDialogButton(int id) {
    if (const fw::Control* button = control(id); button && button->widget && !button->widget->isEnabled()) {
        QApplication::beep();
        return;
    }
    sendCommand(id, BN_CLICKED);
}

void HWND__::sendSysCommand(UINT command, LPARAM lParam) { wnd.SendMessage(WM_SYSCOMMAND, command, lParam); }

int HWND__::defaultCommandId() {
    const LRESULT result = wnd.SendMessage(DM_GETDEFID);
    return HIWORD(static_cast<std::uintptr_t>(result)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(result))
                                                                      : IDOK;
}

void HWND__::focusControl(fw::Control& control, Qt::FocusReason reason) {
    control.widget->setFocus(reason);
    if (control.kind == fw::ControlKind::Edit)
        static_cast<QLineEdit*>(control.widget.data())->selectAll();
    updateDefaultButton();
}

void HWND__::focusFirstTabStop() {
    for (fw::Control& control : m_controls) {
        if (control.isTabStop()) {
            focusControl(control, Qt::TabFocusReason);
            return;
        }
    }
}

// A focused push button shows the default frame; otherwise the default
// button does.
void HWND__::updateDefaultButton() {
    const fw::Control* focused = focusedControl();
    const bool onButton = focused && focused->kind == fw::ControlKind::PushButton;
    for (fw::Control& control : m_controls) {
        if (control.kind != fw::ControlKind::PushButton)
            continue;
        auto* button = static_cast<QPushButton*>(control.widget.data());
        button->setDefault(onButton ? &control == focused : control.hasId(m_defaultId));
    }
}

void HWND__::show() {
    m_window->show();
    m_window->activateWindow();
    if (m_window->isModal())
        fw::reportBlockedOwner(m_owner);
}

LRESULT HWND__::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND: m_window->systemCommand(wParam & 0xFFF0); return 0;
        case WM_CLOSE:
            // A dialog closes as if its Cancel button were clicked.
            clickDialogButton(IDCANCEL);
            return 0;
        case WM_PAINT: m_painting->defaultPaint(); return 0;
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND: m_painting->eraseBackground(reinterpret_cast<HDC>(wParam)); return 1;
        case WM_SETICON: return reinterpret_cast<LRESULT>(m_window->setIcon(wParam, reinterpret_cast<HICON>(lParam)));
        case DM_GETDEFID: return m_defaultId != 0 ? MAKELRESULT(static_cast<unsigned>(m_defaultId), DC_HASDEFID) : 0;
        case DM_SETDEFID:
            m_defaultId = static_cast<int>(wParam);
            updateDefaultButton();
            return TRUE;
        default: return 0;
    }
}
