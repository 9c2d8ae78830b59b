// SPDX-License-Identifier: MIT
#include "ToolkitSetup.h"

#include "Accessibility.h"
#include "ClassicColours.h"
#include "ClassicStyle.h"
#include "DialogFont.h"
#include "ModalActivation.h"
#include "TypeAhead.h"

#include <QApplication>

#include <utility>

namespace fw {

namespace {

struct DialogColors {
    COLORREF background = classic::kFace;
    COLORREF text = classic::kWindowText;
};

DialogColors& dialogColors() {
    static DialogColors colors;
    return colors;
}

}  // namespace

QColor toQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

void setDialogColors(COLORREF background, COLORREF text) { dialogColors() = {background, text}; }

QPalette systemPalette() {
    using namespace classic;
    QPalette palette;
    const std::pair<QPalette::ColorRole, COLORREF> roles[] = {{QPalette::Window, kFace},
                                                              {QPalette::WindowText, kWindowText},
                                                              {QPalette::Button, kFace},
                                                              {QPalette::ButtonText, kWindowText},
                                                              {QPalette::Light, kHighlight3D},
                                                              {QPalette::Midlight, kLight3D},
                                                              {QPalette::Mid, kShadow3D},
                                                              {QPalette::Dark, kShadow3D},
                                                              {QPalette::Shadow, kDarkShadow3D},
                                                              {QPalette::Base, kWindow},
                                                              {QPalette::AlternateBase, kWindow},
                                                              {QPalette::Text, kWindowText},
                                                              {QPalette::BrightText, kHighlight3D},
                                                              {QPalette::Highlight, kSelection},
                                                              {QPalette::HighlightedText, kSelectionText},
                                                              {QPalette::ToolTipBase, kToolTip},
                                                              {QPalette::ToolTipText, kWindowText},
                                                              {QPalette::PlaceholderText, kGrayText},
                                                              {QPalette::Link, kLink},
                                                              {QPalette::LinkVisited, kLinkVisited}};
    for (const auto& [role, color] : roles)
        palette.setColor(role, toQColor(color));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(kGrayText));
    // A disabled edit field shows its text on the button face, as the
    // classic controls draw it.
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(kFace));
    return palette;
}

QPalette dialogPalette() {
    QPalette palette = systemPalette();
    const QColor background = toQColor(dialogColors().background);
    const QColor text = toQColor(dialogColors().text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, background);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    return palette;
}

void setUpToolkit() {
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(systemPalette());
    // Menus and message boxes use the classic 8-point sans-serif face.
    QApplication::setFont(substituteFont(QStringLiteral("MS Sans Serif"), 8, 0, false, screenDpi()));
    // Dialogs quit nothing: each modal loop ends its own dialog.
    QApplication::setQuitOnLastWindowClosed(false);
    keepModalDialogsInFront();
    deliverKeysTypedAhead();
    reportDialogsAsDialogs();
}

}  // namespace fw
