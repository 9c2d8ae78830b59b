// SPDX-License-Identifier: MIT
// The single-line edit control of the classic window system on a QLineEdit:
// its own right-click menu (Undo, Cut, Copy, Paste, Delete, Select All, greyed
// as the classic control greys them), and pastes that keep only the first
// line of the text, as a single-line edit does, also for the desktop's
// middle-button paste. It takes no dropped text.
#ifndef FRAMEWORK_CLASSICEDIT_H
#define FRAMEWORK_CLASSICEDIT_H

#include <QLineEdit>

class QMenu;

namespace fw {

class ClassicEdit : public QLineEdit {
public:
    explicit ClassicEdit(QWidget* parent);

    // The context menu with the current states; the caller owns it.
    QMenu* createClassicMenu();
    // Replaces the selection with the clipboard's first line.
    void pasteFirstLine();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The text up to the first line break.
QString firstLine(const QString& text);

}  // namespace fw

#endif
