// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "DialogWindow.h"
#include "ModalActivation.h"
#include "WinApp.h"
#include "WinConstants.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

#include <cstdint>
#include <optional>

namespace fw {

namespace {

QAccessible::State blockable(QAccessible::State state, const QWidget* widget) {
    if (isBlockedByModalDialog(widget))
        state.disabled = true;
    return state;
}

// A dialog window: the dialog role, modal when it blocks its owner.
class DialogInterface : public QAccessibleWidget {
public:
    explicit DialogInterface(DialogWindow* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = blockable(QAccessibleWidget::state(), widget());
        state.modal = widget()->isModal();
        return state;
    }
};

// The toolkit's own interface of a widget in a dialog window, but for its
// state: while a modal dialog blocks the window, the widget is insensitive,
// as the classic dialog manager disables the owner of a modal dialog. A
// check box's or radio button's action clicks it, as the classic default
// action does, so that the program hears of it (the toolkit's only toggles).
class BlockableInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BlockableInterface(QAccessibleInterface* inner) : m_inner(inner), m_innerId(QAccessible::uniqueId(inner)) {}
    ~BlockableInterface() override { QAccessible::deleteAccessibleInterface(m_innerId); }
    BlockableInterface(const BlockableInterface&) = delete;
    BlockableInterface& operator=(const BlockableInterface&) = delete;

    QAccessible::State state() const override {
        return blockable(m_inner->state(), qobject_cast<const QWidget*>(m_inner->object()));
    }

    bool isValid() const override { return m_inner->isValid(); }
    QObject* object() const override { return m_inner->object(); }
    QWindow* window() const override { return m_inner->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return m_inner->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_inner->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_inner->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_inner->parent(); }
    QAccessibleInterface* child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_inner->indexOfChild(child); }
    // A name the dialog gave the widget wins over the toolkit's: its drop-down
    // lists and tab rows would give their current item's text instead.
    QString text(QAccessible::Text t) const override {
        const auto* widget = qobject_cast<const QWidget*>(m_inner->object());
        if (t == QAccessible::Name && widget && !widget->accessibleName().isEmpty())
            return widget->accessibleName();
        // A static the dialog named (a status line, a summary) is read by
        // its name and, as its description, by what it says now.
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (t == QAccessible::Description && label && !label->accessibleName().isEmpty() &&
            label->accessibleDescription().isEmpty() && label->text() != label->accessibleName())
            return label->text();
        return m_inner->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { m_inner->setText(t, text); }
    QRect rect() const override { return m_inner->rect(); }
    // The dialog's radio buttons are not exclusive in the toolkit's sense
    // (their groups are the template's), which the toolkit takes for check boxes.
    QAccessible::Role role() const override {
        const QAccessible::Role role = m_inner->role();
        return role == QAccessible::CheckBox && qobject_cast<const QRadioButton*>(object()) ? QAccessible::RadioButton
                                                                                            : role;
    }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && checkable() && m_inner->actionInterface())
            return static_cast<QAccessibleActionInterface*>(this);
        return m_inner->interface_cast(type);
    }

    QStringList actionNames() const override { return m_inner->actionInterface()->actionNames(); }
    QStringList keyBindingsForAction(const QString& name) const override {
        return m_inner->actionInterface()->keyBindingsForAction(name);
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            checkable()->click();
        else
            m_inner->actionInterface()->doAction(name);
    }

private:
    QAbstractButton* checkable() const {
        auto* button = qobject_cast<QAbstractButton*>(m_inner->object());
        return button && button->isCheckable() ? button : nullptr;
    }

    QAccessibleInterface* m_inner;
    QAccessible::Id m_innerId;
};

// While the toolkit's interface of a widget is made, the factory leaves the
// widget to it. That interface stays in the toolkit's cache until the
// wrapper that replaces it there deletes it.
bool askingTheToolkit = false;

QAccessibleInterface* dialogInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (askingTheToolkit || widget == nullptr)
        return nullptr;
    if (auto* window = dynamic_cast<DialogWindow*>(widget))
        return className == QLatin1String("QWidget") ? new DialogInterface(window) : nullptr;
    if (dynamic_cast<DialogWindow*>(widget->window()) == nullptr)
        return nullptr;
    // The toolkit's interface for the widget, from the factories after this one.
    askingTheToolkit = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    askingTheToolkit = false;
    return inner ? new BlockableInterface(inner) : nullptr;
}

std::optional<QString> resourceString(std::uint16_t id) {
    const std::u16string text = res::loadString(res::embeddedResources(), id);
    if (text.empty())
        return std::nullopt;
    return QString::fromStdU16String(text);
}

// The system's icons by what they say; any other icon is the program's own.
QString iconName(std::uint16_t ordinal) {
    switch (ordinal) {
        case IDI_HAND: return QStringLiteral("Error");
        case IDI_QUESTION: return QStringLiteral("Question");
        case IDI_EXCLAMATION: return QStringLiteral("Warning");
        case IDI_ASTERISK: return QStringLiteral("Information");
        default: break;
    }
    const CWinApp* app = AfxGetApp();
    QString program = QString::fromLocal8Bit(app && app->m_pszAppName ? app->m_pszAppName : "");
    if (program.isEmpty())
        return QStringLiteral("Program icon");
    program[0] = program[0].toUpper();
    return program + QStringLiteral(" icon");
}

}  // namespace

void reportBlockedOwner(QWidget* owner) {
    if (owner == nullptr || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    QList<QWidget*> widgets = owner->findChildren<QWidget*>();
    widgets.prepend(owner);
    for (QWidget* widget : widgets) {
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void reportDialogsAsDialogs() { QAccessible::installFactory(dialogInterface); }

void nameControlsFromResources(const res::DialogTemplate& dialog, const std::vector<Control>& controls) {
    // IDC_STATIC marks a control with no id of its own.
    constexpr auto kStaticId = static_cast<std::uint16_t>(IDC_STATIC);
    for (std::size_t i = 0; i < controls.size() && i < dialog.items.size(); ++i) {
        const Control& control = controls[i];
        const res::NameOrOrdinal& image = dialog.items[i].text;
        std::optional<QString> name;
        if (const auto id = static_cast<std::uint16_t>(control.id); id != kStaticId)
            name = resourceString(id);
        if (!name && control.kind == ControlKind::StaticImage && image.isOrdinal)
            name = resourceString(image.ordinal);
        if (!name && control.kind == ControlKind::StaticImage && image.isOrdinal &&
            (control.style & SS_TYPEMASK) == SS_ICON)
            name = iconName(image.ordinal);
        if (name && control.widget)
            control.widget->setAccessibleName(*name);
    }
}

}  // namespace fw
