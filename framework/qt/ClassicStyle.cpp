// SPDX-License-Identifier: MIT
#include "ClassicStyle.h"

#include <QPainter>
#include <QPixmap>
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

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon < SP_TitleBarMinButton || icon > SP_TitleBarContextHelpButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    auto found = m_captionIcons.find(icon);
    if (found == m_captionIcons.end()) {
        // The glyph as it is, and doubled pixel for pixel for screens of
        // twice the density.
        const QPixmap glyph = standardPixmap(icon, option, widget);
        QIcon glyphs(glyph);
        glyphs.addPixmap(glyph.scaled(glyph.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        found = m_captionIcons.emplace(icon, glyphs).first;
    }
    return found->second;
}

}  // namespace fw
