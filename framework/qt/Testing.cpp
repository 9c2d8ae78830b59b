// SPDX-License-Identifier: MIT
#include "FrameworkTesting.h"

#include "CaptionBar.h"
#include "DialogWindow.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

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

// Every dialog of the framework is modal: its window is shown just before
// its modal loop starts and hidden as the loop ends. Watching those shows
// and hides from outside keeps the framework itself free of test hooks.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return false;
        const auto* window = dynamic_cast<fw::DialogWindow*>(watched);
        if (window == nullptr)
            return false;
        CWnd& dialog = window->handle().wnd;
        std::vector<CWnd*>& modals = runningModals();
        if (event->type() == QEvent::Hide) {
            std::erase(modals, &dialog);
            return false;
        }
        if (std::find(modals.begin(), modals.end(), &dialog) != modals.end())
            return false;
        modals.push_back(&dialog);
        if (!pendingCallbacks().empty()) {
            std::function<void(CWnd&)> callback = std::move(pendingCallbacks().front());
            pendingCallbacks().pop_front();
            QTimer::singleShot(0, window, [dialog = &dialog, callback] { runWhenActive(dialog, callback, 0); });
        }
        return false;
    }
};

}  // namespace

namespace fwtest {

std::unique_ptr<QApplication> createApplication(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    fw::setUpToolkit();
    application->installEventFilter(new ModalWatcher(application.get()));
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

std::vector<ControlGeometry> controlGeometry(const CWnd* wnd) {
    std::vector<ControlGeometry> geometry;
    if (wnd == nullptr || wnd->m_hWnd == nullptr)
        return geometry;
    for (const fw::Control& control : wnd->m_hWnd->controls()) {
        const char* kind = "other";
        switch (control.kind) {
            case fw::ControlKind::PushButton: kind = "button"; break;
            case fw::ControlKind::Edit: kind = "edit"; break;
            case fw::ControlKind::StaticText: kind = "static"; break;
            case fw::ControlKind::StaticImage: kind = "picture"; break;
            case fw::ControlKind::CheckBox: kind = "check"; break;
            case fw::ControlKind::RadioButton: kind = "radio"; break;
            case fw::ControlKind::GroupBox: kind = "group"; break;
            case fw::ControlKind::DropDownList: kind = "combo"; break;
            case fw::ControlKind::ListView: kind = "list"; break;
            case fw::ControlKind::TabControl: kind = "tab"; break;
            case fw::ControlKind::OwnerDrawn: kind = "drawn"; break;
            case fw::ControlKind::Other: break;
        }
        QWidget* widget = control.widget.data();
        geometry.push_back({control.id, kind, widget ? widget->geometry() : QRect(), widget});
    }
    return geometry;
}

int focusedControlId(const CWnd* wnd) {
    const fw::Control* control = wnd && wnd->m_hWnd ? wnd->m_hWnd->focusedControl() : nullptr;
    return control ? control->id : 0;
}

QRect captionBoxRect(const CWnd* wnd, UINT command) {
    const fw::CaptionBar* caption = wnd && wnd->m_hWnd ? wnd->m_hWnd->caption() : nullptr;
    return caption ? caption->boxRect(command) : QRect();
}

CWnd* activeModalWnd() { return runningModals().empty() ? nullptr : runningModals().back(); }

QWidget* activeModalDialog() { return windowOf(activeModalWnd()); }

std::vector<CWnd*> runningModalWnds() { return runningModals(); }

void whenModal(std::function<void(CWnd&)> callback) { pendingCallbacks().push_back(std::move(callback)); }

QMenu* systemMenuPopup(const CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->menuMode().popup() : nullptr; }

std::vector<std::string> menuItems(const QMenu* menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu->actions())
        items.push_back(action->isSeparator() ? "-"
                                              : action->text().toStdString() + (action->isEnabled() ? "" : " (grey)"));
    return items;
}

bool setIconic(CWnd& wnd, bool iconic) {
    wnd.SendMessage(WM_SYSCOMMAND, iconic ? SC_MINIMIZE : SC_RESTORE, 0);
    return QTest::qWaitFor([&wnd, iconic] { return (wnd.IsIconic() != FALSE) == iconic; });
}

}  // namespace fwtest
