// SPDX-License-Identifier: MIT
#include "TypeAhead.h"

#include "X11Atom.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <deque>

namespace fw {

namespace {

// A key that never reaches a window (one the toolkit drops for a reason of
// its own) lets the next go after this long.
constexpr int kDeliveryPatienceMs = 100;

// Whether a modal dialog blocks the window: it is the dialog's owner, or
// its owner's, and so on.
bool blocked(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    for (const QWindow* owner = modal ? modal->transientParent() : nullptr; owner; owner = owner->transientParent()) {
        if (owner == window)
            return true;
    }
    return false;
}

QWindow* windowWithId(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && window->winId() == id)
            return window;
    }
    return nullptr;
}

bool isKeyEvent(const QEvent* event) {
    const QEvent::Type type = event->type();
    return event->spontaneous() &&
           (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride);
}

class TypeAhead : public QObject, public QAbstractNativeEventFilter {
public:
    TypeAhead() {
        m_patience.setSingleShot(true);
        m_patience.setInterval(kDeliveryPatienceMs);
        QObject::connect(&m_patience, &QTimer::timeout, this, [this] { delivered(); });
    }

    // A key from the server: on to the toolkit, or held.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        // The toolkit gives a key to its focus window, or to the window
        // the server gave it to while none has the focus.
        QWindow* target = QGuiApplication::focusWindow();
        if (target == nullptr)
            target = windowWithId(key->event);
        if (m_inFlight || !m_held.empty() || blocked(target)) {
            m_held.push_back(*key);
            return true;
        }
        m_inFlight = true;
        m_patience.start();
        return false;
    }

    // The key let through has reached a window.
    bool eventFilter(QObject*, QEvent* event) override {
        if (m_inFlight && isKeyEvent(event))
            delivered();
        return false;
    }

    // Sends the held keys again, to the window with the focus now, unless a
    // dialog blocks it; they come back in one batch, and again only the
    // first goes on at once.
    void release() {
        QWindow* focus = QGuiApplication::focusWindow();
        xcb_connection_t* connection = toolkitConnection();
        if (m_inFlight || m_held.empty() || focus == nullptr || blocked(focus) || connection == nullptr)
            return;
        const auto id = static_cast<xcb_window_t>(focus->winId());
        for (xcb_key_press_event_t key : m_held) {
            key.event = id;
            key.child = XCB_WINDOW_NONE;
            // With no event mask the event goes to the window's creator:
            // this program.
            xcb_send_event(connection, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        }
        xcb_flush(connection);
        m_held.clear();
    }

private:
    // The next key waits until what this one set off (a dialog opening in
    // its handler) has run.
    void delivered() {
        m_inFlight = false;
        m_patience.stop();
        QTimer::singleShot(0, this, [this] { release(); });
    }

    bool m_inFlight = false;
    std::deque<xcb_key_press_event_t> m_held;
    QTimer m_patience;
};

}  // namespace

void deliverKeysTypedAhead() {
    if (toolkitConnection() == nullptr)
        return;
    // For the rest of the run, as the application object is.
    auto* typeAhead = new TypeAhead;
    typeAhead->setParent(qGuiApp);
    qGuiApp->installNativeEventFilter(typeAhead);
    qGuiApp->installEventFilter(typeAhead);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, typeAhead, [typeAhead] { typeAhead->release(); });
}

}  // namespace fw
