// SPDX-License-Identifier: MIT
#include "LostWindow.h"

#include "ProcessEnd.h"
#include "X11Atom.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <string>
#include <utility>

namespace fw {

namespace {

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(std::string programName) : m_programName(std::move(programName)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        // The toolkit's own windows are gone from it by the time the server
        // reports them destroyed; one it still holds was destroyed by
        // someone else.
        if (const QWindow* window = toolkitWindow(destroyed)) {
            std::fprintf(stderr, "%s: the window \"%s\" was destroyed by another X client\n", m_programName.c_str(),
                         window->title().toLocal8Bit().constData());
            endProcess(1);
        }
        return false;
    }

private:
    std::string m_programName;
};

}  // namespace

void endWhenAWindowIsDestroyedOutside(const std::string& programName) {
    // Installed once, for the rest of the run: the application owns no
    // filter, so it stays with the process.
    static DestroyWatch watch(programName);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}

}  // namespace fw
