#include "FrameworkTesting.h"

#include "CaptionBar.h"
#include "DialogWindow.h"
#include "FrameworkTestingHooks.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QTimer>

#include <deque>
#include <vector>

namespace {

bool forcedIconic = false;
std::deque<std::function<void(CWnd&)>>& pendingCallbacks() {
    static std::deque<std::function<void(CWnd&)>> callbacks;
    return callbacks;
}
std::vector<CWnd*>& runningModals() {
    static std::vector<CWnd*> modals;
    return modals;
}

// Waits (a few seconds at most) for the dialog to become the active
// window, then runs the callback inside the loop.
void runWhenActive(CWnd* dialog, std::function<void(CWnd&)> callback, int attempt) {
    const QWidget* window = fwtest::windowOf(dialog);
    if (window == nullptr)
        return;
    if (window->isActiveWindow() || attempt >= 400) {
        callback(*dialog);
        return;
    }
    QTimer::singleShot(5, window, [dialog, callback, attempt] { runWhenActive(dialog, callback, attempt + 1); });
}

}  // namespace

namespace fw::testing {

bool iconicOverride() { return forcedIconic; }

void modalLoopStarting(CWnd& dialog) {
    runningModals().push_back(&dialog);
    if (pendingCallbacks().empty())
        return;
    std::function<void(CWnd&)> callback = std::move(pendingCallbacks().front());
    pendingCallbacks().pop_front();
    QTimer::singleShot(0, fwtest::windowOf(&dialog),
                       [dialog = &dialog, callback] { runWhenActive(dialog, callback, 0); });
}

void modalLoopEnded(CWnd& dialog) {
    std::vector<CWnd*>& modals = runningModals();
    if (!modals.empty() && modals.back() == &dialog)
        modals.pop_back();
}

}  // namespace fw::testing

namespace fwtest {

std::unique_ptr<QApplication> createApplication(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    fw::setUpToolkit();
    return application;
}

QWidget* windowOf(const CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->window() : nullptr; }

QWidget* clientOf(const CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->client() : nullptr; }

QWidget* captionOf(const CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->caption() : nullptr; }

QWidget* controlOf(const CWnd* wnd, int id) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr)
        return nullptr;
    const fw::Control* control = wnd->m_hWnd->control(id);
    return control ? control->widget.data() : nullptr;
}

QRect captionBoxRect(const CWnd* wnd, UINT command) {
    const fw::CaptionBar* caption = wnd && wnd->m_hWnd ? wnd->m_hWnd->caption() : nullptr;
    return caption ? caption->boxRect(command) : QRect();
}

CWnd* activeModalWnd() { return runningModals().empty() ? nullptr : runningModals().back(); }

QWidget* activeModalDialog() { return windowOf(activeModalWnd()); }

void whenModal(std::function<void(CWnd&)> callback) { pendingCallbacks().push_back(std::move(callback)); }

QMenu* systemMenuPopup(const CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->systemMenuPopup() : nullptr; }

void setIconic(bool iconic) { forcedIconic = iconic; }

}  // namespace fwtest
