// SPDX-License-Identifier: MIT
#include "ModalActivation.h"

#include "CaptionBar.h"
#include "DialogWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace fw {

namespace {

bool isTransientAncestor(const QWindow* ancestor, const QWindow* window) {
    for (const QWindow* w = window ? window->transientParent() : nullptr; w; w = w->transientParent()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

// A window modal to its owner blocks the owner and the owner's owners; an
// application-modal one blocks every window except its own transients.
bool isBlockedBy(const QWindow* window, const QWindow* modal) {
    if (window == modal || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return !isTransientAncestor(modal, window);
    return isTransientAncestor(window, modal);
}

DialogWindow* dialogWindowOf(const QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return dynamic_cast<DialogWindow*>(widget);
    }
    return nullptr;
}

void bringModalForward(QWindow* activated) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (activated == nullptr || modal == nullptr || !modal->isVisible() || !isBlockedBy(activated, modal))
        return;
    modal->raise();
    modal->requestActivate();
    QApplication::beep();
    if (DialogWindow* dialog = dialogWindowOf(modal); dialog && dialog->caption())
        dialog->caption()->flash();
}

}  // namespace

bool isBlockedByModalDialog(const QWidget* widget) {
    const QWidget* top = widget ? widget->window() : nullptr;
    const QWindow* window = top ? top->windowHandle() : nullptr;
    const QWindow* modal = QGuiApplication::modalWindow();
    return window && modal && modal->isVisible() && isBlockedBy(window, modal);
}

void keepModalDialogsInFront() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, &bringModalForward);
}

}  // namespace fw
