// SPDX-License-Identifier: MIT
// Check boxes, radio buttons and group boxes.
#include "ClassicGlyphs.h"
#include "ControlConstants.h"
#include "DesignControls.h"
#include "DialogControls.h"
#include "WindowHandle.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace fw {

namespace {

// A group box draws its frame and title only. Its mnemonic, like a
// label's, goes to the next tab stop, which the dialog finds.
class ClassicGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    std::function<void()> onMnemonic;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return QGroupBox::event(event);
        if (onMnemonic)
            onMnemonic();
        return true;
    }
};

// Between a check box's or radio button's picture and its text.
constexpr int kTextGap = 4;

// A check box or radio button with the classic picture at the top of its
// first line and its text beside it. Its mnemonic focuses and clicks it at
// once, as the dialog manager does, without the toolkit's animated press.
template <typename Button>
class ClassicButton final : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        constexpr int kLineHeight = 16;
        const QPoint glyph(0, std::max(0, (this->height() - kLineHeight) / 2));
        if constexpr (std::is_same_v<Button, QRadioButton>)
            drawRadioGlyph(painter, glyph, this->isChecked(), this->isEnabled());
        else
            drawCheckBoxGlyph(painter, glyph, this->isChecked(), this->isEnabled());
        const QRect area = this->rect().adjusted(kButtonGlyphSize + kTextGap, 0, 0, 0);
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        this->style()->drawItemText(&painter, area, kFlags, this->palette(), this->isEnabled(), this->text(),
                                    QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = this->style()
                             ->itemTextRect(this->fontMetrics(), area, kFlags, this->isEnabled(), this->text())
                             .adjusted(-1, 0, 1, 0);
            this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return Button::event(event);
        this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
    }
};

// Checks an auto radio button and unchecks the others of its group.
void checkInGroup(HWND__& handle, Control& radio) {
    std::vector<Control>& controls = handle.controls();
    for (const std::size_t index :
         groupOf(navigationStops(controls), static_cast<std::size_t>(&radio - controls.data()))) {
        Control& member = controls[index];
        if (isAutoRadioButton(member.kind, member.style))
            static_cast<QAbstractButton*>(member.widget.data())->setChecked(&member == &radio);
    }
}

// The control made from a widget: ids need not be unique (IDC_STATIC).
Control* controlOf(HWND__& handle, const QObject* widget) {
    std::vector<Control>& controls = handle.controls();
    const auto found =
        std::find_if(controls.begin(), controls.end(), [widget](const Control& c) { return c.widget == widget; });
    return found == controls.end() ? nullptr : &*found;
}

// An unchecked auto radio button that the keyboard (not the mouse) gives
// the focus to checks itself and says so, as the classic button does.
class RadioFocus final : public QObject {
public:
    RadioFocus(HWND__& handle, QObject* parent) : QObject(parent), m_handle(handle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            return false;
        Control* radio = controlOf(m_handle, watched);
        if (radio && !static_cast<QAbstractButton*>(watched)->isChecked()) {
            checkInGroup(m_handle, *radio);
            m_handle.sendCommand(radio->id, BN_CLICKED);
        }
        return false;
    }

private:
    HWND__& m_handle;
};

// A group box's mnemonic: the focus moves to the next tab stop after the
// box, as a label's does.
void focusAfterGroupBox(HWND__& handle, const QWidget* box) {
    std::vector<Control>& controls = handle.controls();
    Control* at = controlOf(handle, box);
    if (at == nullptr)
        return;
    const auto field = std::find_if(controls.begin() + (at - controls.data()) + 1, controls.end(),
                                    [](const Control& c) { return c.isTabStop(); });
    if (field != controls.end()) {
        const auto index = static_cast<std::size_t>(field - controls.begin());
        handle.focusControl(controls[focusLandsOn(navigationStops(controls), index)], Qt::ShortcutFocusReason);
    }
}

}  // namespace

QWidget* createButtonControl(const res::DialogItemTemplate& item, QWidget* client) {
    const DWORD type = item.style & BS_TYPEMASK;
    if (type == BS_GROUPBOX)
        return new ClassicGroupBox(client);
    QAbstractButton* button = nullptr;
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        auto* radio = new ClassicButton<QRadioButton>(client);
        // The dialog's groups decide, not the toolkit's parent.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        button = new ClassicButton<QCheckBox>(client);
    }
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void connectButtonControl(HWND__& handle, Control& control) {
    const int id = control.id;
    if (control.kind == ControlKind::GroupBox) {
        auto* box = static_cast<ClassicGroupBox*>(control.widget.data());
        box->onMnemonic = [&handle, box] { focusAfterGroupBox(handle, box); };
        return;
    }
    auto* button = static_cast<QAbstractButton*>(control.widget.data());
    const bool automatic =
        (control.style & BS_TYPEMASK) == BS_AUTOCHECKBOX || isAutoRadioButton(control.kind, control.style);
    const bool radio = control.kind == ControlKind::RadioButton;
    // A click toggles the toolkit's button; the classic one checks itself
    // only when automatic, and an auto radio button never unchecks itself.
    QObject::connect(button, &QAbstractButton::clicked, button, [&handle, id, automatic, radio, button](bool checked) {
        if (!automatic)
            button->setChecked(!checked);
        else if (radio)
            checkInGroup(handle, *controlOf(handle, button));
        handle.sendCommand(id, BN_CLICKED);
    });
    button->setCheckable(true);
    if (isAutoRadioButton(control.kind, control.style))
        button->installEventFilter(new RadioFocus(handle, button));
}

}  // namespace fw
