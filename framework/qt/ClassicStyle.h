// SPDX-License-Identifier: MIT
// The built-in "Windows" style with the push buttons of the classic dialog
// manager: the default push button wears a one-pixel black frame around its
// raised edge, and pressed it shows that frame around a flat, shadowed face.
#ifndef FRAMEWORK_CLASSICSTYLE_H
#define FRAMEWORK_CLASSICSTYLE_H

#include <QIcon>
#include <QProxyStyle>

#include <map>

namespace fw {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    // The caption's buttons show the classic black glyphs, drawn once: the
    // toolkit's own are grey images of other desktops, and it would decode
    // every size of each at every paint.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable std::map<StandardPixmap, QIcon> m_captionIcons;
};

}  // namespace fw

#endif
