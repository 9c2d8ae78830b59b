// SPDX-License-Identifier: MIT
#include "FrameSettle.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fw {

namespace {

// Longer than a frame at any refresh rate, and the time after which the
// toolkit itself takes a window whose frames go unanswered as hidden.
constexpr int kLongestWaitMs = 100;

// Ends the loop when the window's update request is delivered, which the
// Wayland client does only once no frame of the window is waiting for an
// answer; the request is taken, so that the window does not paint again.
class UpdateRequestWatch : public QObject {
public:
    explicit UpdateRequestWatch(QEventLoop& loop) : m_loop(loop) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        m_delivered = true;
        m_loop.quit();
        return true;
    }

    bool delivered() const { return m_delivered; }

private:
    QEventLoop& m_loop;
    bool m_delivered = false;
};

}  // namespace

void settleFrames(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QEventLoop loop;
    UpdateRequestWatch watch(loop);
    handle->installEventFilter(&watch);
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    handle->requestUpdate();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&watch);
    // The frame thread hands the answer on while it still holds the
    // window's frame lock, which is freed with the window. Asking for an
    // update takes that lock, so it returns only once the thread has let go;
    // the request itself goes with the window.
    if (watch.delivered())
        handle->requestUpdate();
}

}  // namespace fw
