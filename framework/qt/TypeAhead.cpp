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

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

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

bool isKeyEvent(const QEvent* event) {
    const QEvent::Type type = event->type();
    return event->spontaneous() &&
           (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride);
}

class TypeAhead : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TypeAhead(xcb_connection_t* connection) : m_connection(connection) {
        // The held keys are sent again through a window of this program's
        // own that lives as long as it does: one sent to the focused window
        // itself would be lost if that window went first.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_mailbox = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_mailbox, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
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
        // Keys typed meanwhile wait behind those sent again, which come
        // back with the mark of an event sent by a client.
        const bool returning = m_inTransit > 0 && (event->response_type & 0x80) != 0;
        if (!returning && m_inTransit > 0) {
            m_late.push_back(*key);
            return true;
        }
        m_inTransit -= returning ? 1 : 0;
        // The toolkit gives a key to its focus window, or to the window
        // the server gave it to while none has the focus.
        QWindow* target = QGuiApplication::focusWindow();
        if (target == nullptr)
            target = toolkitWindow(key->event);
        const bool pass = !m_inFlight && m_held.empty() && !blocked(target);
        if (pass) {
            m_inFlight = true;
            m_patience.start();
        } else {
            m_held.push_back(*key);
        }
        if (returning && m_inTransit == 0) {
            m_held.insert(m_held.end(), m_late.begin(), m_late.end());
            m_late.clear();
            // The first of the batch may have been delivered before the
            // last came back, when release() still found keys in transit.
            QTimer::singleShot(0, this, [this] { release(); });
        }
        return !pass;
    }

    // The key let through has reached a window.
    bool eventFilter(QObject*, QEvent* event) override {
        if (m_inFlight && isKeyEvent(event))
            delivered();
        return false;
    }

    // Sends the held keys again, for the window with the focus now, unless
    // a dialog blocks it; they come back in one batch, and again only the
    // first goes on at once.
    void release() {
        QWindow* focus = QGuiApplication::focusWindow();
        if (m_inFlight || m_inTransit > 0 || m_held.empty() || focus == nullptr || blocked(focus))
            return;
        const auto id = static_cast<xcb_window_t>(focus->winId());
        for (xcb_key_press_event_t key : m_held) {
            key.event = id;
            key.child = XCB_WINDOW_NONE;
            // With no event mask the event goes to the window's creator:
            // this program.
            xcb_send_event(m_connection, 0, m_mailbox, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        }
        xcb_flush(m_connection);
        m_inTransit = m_held.size();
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

    xcb_connection_t* m_connection;
    xcb_window_t m_mailbox;
    bool m_inFlight = false;
    std::deque<xcb_key_press_event_t> m_held;
    std::size_t m_inTransit = 0;
    std::vector<xcb_key_press_event_t> m_late;
    QTimer m_patience;
};

}  // namespace

void deliverKeysTypedAhead() {
    xcb_connection_t* connection = toolkitConnection();
    if (connection == nullptr)
        return;
    // For the rest of the run, as the application object is.
    auto* typeAhead = new TypeAhead(connection);
    typeAhead->setParent(qGuiApp);
    qGuiApp->installNativeEventFilter(typeAhead);
    qGuiApp->installEventFilter(typeAhead);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, typeAhead, [typeAhead] { typeAhead->release(); });
}

}  // namespace fw
