// SPDX-License-Identifier: MIT
// The built-in "Windows" style with the push buttons of the classic dialog
// manager: the default push button wears a one-pixel black frame around its
// raised edge, and pressed it shows that frame around a flat, shadowed face.
#ifndef FRAMEWORK_CLASSICSTYLE_H
#define FRAMEWORK_CLASSICSTYLE_H

#include <QProxyStyle>

namespace fw {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace fw

#endif
