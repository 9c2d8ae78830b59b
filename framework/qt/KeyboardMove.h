// SPDX-License-Identifier: MIT
// Moving a window from the keyboard, as the Move command of the system
// menu does: the arrow keys move it, Enter or a click keeps the new place,
// Escape puts it back.
#ifndef FRAMEWORK_KEYBOARDMOVE_H
#define FRAMEWORK_KEYBOARDMOVE_H

#include <QObject>
#include <QPoint>

class QWidget;

namespace fw {

class KeyboardMove : public QObject {
public:
    explicit KeyboardMove(QWidget* window);
    void start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(bool keep);

    QWidget* m_window;
    QPoint m_origin;
    bool m_active = false;
};

}  // namespace fw

#endif
