// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "DialogWindow.h"
#include "WinConstants.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <cstdint>
#include <optional>

namespace fw {

namespace {

QAccessibleInterface* dialogInterface(const QString& className, QObject* object) {
    auto* window = dynamic_cast<DialogWindow*>(object);
    if (window == nullptr || className != QLatin1String("QWidget"))
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Dialog);
}

std::optional<QString> resourceString(std::uint16_t id) {
    const std::u16string text = res::loadString(res::embeddedResources(), id);
    if (text.empty())
        return std::nullopt;
    return QString::fromStdU16String(text);
}

}  // namespace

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
        if (name && control.widget)
            control.widget->setAccessibleName(*name);
    }
}

}  // namespace fw
