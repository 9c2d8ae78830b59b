// SPDX-License-Identifier: MIT
#include "ClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace fw {

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonBevel || button == nullptr || !(button->features & QStyleOptionButton::DefaultButton)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    const QRect outer = button->rect;
    painter->setPen(button->palette.color(QPalette::Shadow));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(outer.adjusted(0, 0, -1, -1));
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (button->state & State_Sunken) {
        painter->setPen(button->palette.color(QPalette::Dark));
        painter->setBrush(button->palette.brush(QPalette::Button));
        painter->drawRect(inner.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    painter->restore();
    QStyleOptionButton raised = *button;
    raised.rect = inner;
    raised.features &= ~QStyleOptionButton::DefaultButton;
    QProxyStyle::drawControl(element, &raised, painter, widget);
}

}  // namespace fw
