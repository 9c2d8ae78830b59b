// SPDX-License-Identifier: MIT
#include "KeyboardMove.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace fw {

namespace {
constexpr int kStep = 8;  // pixels per arrow key
}

KeyboardMove::KeyboardMove(QWidget* window) : QObject(window), m_window(window) {}

void KeyboardMove::start() {
    if (m_active)
        return;
    m_active = true;
    m_origin = m_window->pos();
    qApp->installEventFilter(this);
}

void KeyboardMove::finish(bool keep) {
    m_active = false;
    qApp->removeEventFilter(this);
    if (!keep)
        m_window->move(m_origin);
}

bool KeyboardMove::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Left: m_window->move(m_window->pos() + QPoint(-kStep, 0)); break;
                case Qt::Key_Right: m_window->move(m_window->pos() + QPoint(kStep, 0)); break;
                case Qt::Key_Up: m_window->move(m_window->pos() + QPoint(0, -kStep)); break;
                case Qt::Key_Down: m_window->move(m_window->pos() + QPoint(0, kStep)); break;
                case Qt::Key_Return:
                case Qt::Key_Enter: finish(true); break;
                case Qt::Key_Escape: finish(false); break;
                default: break;
            }
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: return true;
        case QEvent::MouseButtonPress: finish(true); return true;
        default: return false;
    }
}

}  // namespace fw
