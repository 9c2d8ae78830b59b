// SPDX-License-Identifier: MIT
// The drop-down list (CBS_DROPDOWNLIST). Open or closed, it takes the
// classic keys here: Up or Left and Down or Right move the selection by one, Home and
// End to the ends, and a typed character to the next item that begins with
// it, around the end; each such key sends CBN_SELCHANGE, whether or not the
// selection moved, as the classic list does. The toolkit's combo box opens
// the list on F4 and Alt+Down.
#include "ClassicGlyphs.h"
#include "ControlConstants.h"
#include "DesignControls.h"
#include "DialogControls.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <functional>
#include <optional>

namespace fw {

namespace {

class ClassicComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onSelectionKey;

    // The open list takes the selection keys as the closed one does: each
    // moves the selection itself, and says so. Enter and Escape close it,
    // keeping what was selected.
    void showPopup() override {
        QComboBox::showPopup();
        m_listMade = true;
        for (QObject* part : {static_cast<QObject*>(view()), static_cast<QObject*>(view()->window())}) {
            part->removeEventFilter(this);
            part->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !view()->isVisible())
            return QComboBox::eventFilter(watched, event);
        const auto& key = *static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier &&
            (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape)) {
            hidePopup();
            return true;
        }
        const std::optional<int> target = modifiers == Qt::NoModifier ? selectionFor(key) : std::nullopt;
        if (!target)
            return QComboBox::eventFilter(watched, event);
        select(*target);
        view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
        return true;
    }

    // The classic field: white in its sunken edge, the button at its right,
    // and while it has the focus and is closed, its text selected.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawSunkenField(painter, rect());
        // The toolkit makes the list the first time it is asked for it: a
        // field never opened has none to ask, and need not make it to paint.
        const bool open = m_listMade && view()->isVisible();
        const QRect button(width() - 2 - kDropDownButtonWidth, 2, kDropDownButtonWidth, height() - 4);
        drawDropDownButton(painter, button, open, isEnabled());
        const QRect field(3, 3, button.left() - 4, height() - 6);
        const bool selected = hasFocus() && !open;
        if (selected)
            painter.fillRect(field, palette().brush(QPalette::Highlight));
        style()->drawItemText(&painter, field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), currentText(), selected ? QPalette::HighlightedText : QPalette::Text);
        if (selected) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = field;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        const std::optional<int> target =
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier ? selectionFor(*event) : std::nullopt;
        if (!target) {
            QComboBox::keyPressEvent(event);
            return;
        }
        select(*target);
    }

private:
    // Selects the item (-1: leaves the selection) and tells the program.
    void select(int item) {
        if (item >= 0) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(item);
        }
        if (onSelectionKey)
            onSelectionKey();
    }

    // The item the key selects (-1: none), or nothing for a key of no such use.
    std::optional<int> selectionFor(const QKeyEvent& event) const {
        const int last = count() - 1;
        const int current = currentIndex();
        switch (event.key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: return current < 0 ? std::min(0, last) : std::max(current - 1, 0);
            case Qt::Key_Down:
            case Qt::Key_Right: return current < 0 ? std::min(0, last) : std::min(current + 1, last);
            case Qt::Key_Home: return std::min(0, last);
            case Qt::Key_End: return last;
            default: break;
        }
        const QString typed = event.text();
        if (typed.size() != 1 || !typed[0].isPrint())
            return std::nullopt;
        for (int step = 1; step <= count(); ++step) {
            const int index = (current + step + count()) % count();
            if (itemText(index).startsWith(typed, Qt::CaseInsensitive))
                return index;
        }
        return current;
    }

    bool m_listMade = false;  // opened once, so the toolkit has made the list
};

}  // namespace

QWidget* createDropDownList(const res::DialogItemTemplate&, QWidget* client) {
    auto* combo = new ClassicComboBox(client);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    // The list keeps the system's colours, as edit fields do.
    combo->setPalette(systemPalette());
    return combo;
}

// The font's character height and the edges and margins around the text.
int dropDownListHeight(BaseUnits units) { return units.cy + 8; }

// CBN_SELCHANGE for a selection key, or a change made in the open list;
// CComboBox::SetCurSel blocks the signal, as CB_SETCURSEL sends nothing.
void connectDropDownList(HWND__& handle, Control& control) {
    const int id = control.id;
    auto* combo = static_cast<ClassicComboBox*>(control.widget.data());
    combo->onSelectionKey = [&handle, id] { handle.sendCommand(id, CBN_SELCHANGE); };
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [&handle, id] { handle.sendCommand(id, CBN_SELCHANGE); });
}

}  // namespace fw
