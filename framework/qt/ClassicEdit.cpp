// SPDX-License-Identifier: MIT
#include "ClassicEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>

namespace fw {

QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

ClassicEdit::ClassicEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

QMenu* ClassicEdit::createClassicMenu() {
    auto* menu = new QMenu(this);
    const bool selection = hasSelectedText() && echoMode() == Normal;
    const bool editable = !isReadOnly();
    auto add = [menu](const QString& text, bool enabled, auto slot) {
        QAction* action = menu->addAction(text, slot);
        action->setEnabled(enabled);
    };
    add(QStringLiteral("&Undo"), editable && isUndoAvailable(), [this] { undo(); });
    menu->addSeparator();
    add(QStringLiteral("Cu&t"), editable && selection, [this] { cut(); });
    add(QStringLiteral("&Copy"), selection, [this] { copy(); });
    const QClipboard* clipboard = QGuiApplication::clipboard();
    add(QStringLiteral("&Paste"), editable && !clipboard->text().isEmpty(), [this] { pasteFirstLine(); });
    add(QStringLiteral("&Delete"), editable && hasSelectedText(), [this] { del(); });
    menu->addSeparator();
    const bool allSelected = selectedText().size() == text().size();
    add(QStringLiteral("Select &All"), !text().isEmpty() && !allSelected, [this] { selectAll(); });
    return menu;
}

void ClassicEdit::pasteFirstLine() {
    if (isReadOnly())
        return;
    const QString line = firstLine(QGuiApplication::clipboard()->text());
    if (!line.isEmpty() || hasSelectedText())
        insert(line);
}

void ClassicEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The classic control takes the focus before it shows its menu.
    setFocus(Qt::MouseFocusReason);
    QMenu* menu = createClassicMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ClassicEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFirstLine();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The desktop's middle-button paste of the selection keeps to the same
// first-line rule.
void ClassicEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mousePressEvent(event);
}

void ClassicEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (isReadOnly() || !clipboard->supportsSelection())
        return;
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(firstLine(clipboard->text(QClipboard::Selection)));
}

}  // namespace fw
