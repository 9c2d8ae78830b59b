// SPDX-License-Identifier: MIT
// The start-up baseline: a plain Qt dialog with the calculator window's
// controls, read from the same compiled template, built directly as Qt
// widgets at fixed pixel positions: no framework, no font measured, and the
// picture taken from a Qt resource.
#include "ResourceFile.h"
#include "WinConstants.h"
#include "resource.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

using fw::res::DialogItemTemplate;

// Fixed base units of an 8-point dialog font at 96 dpi.
constexpr int px(int dluX) { return (dluX * 6 + 2) / 4; }
constexpr int py(int dluY) { return (dluY * 13 + 4) / 8; }

QWidget* makeControl(const DialogItemTemplate& item, QDialog* dialog) {
    const QString text = QString::fromStdU16String(item.text.name);
    switch (fw::res::predefinedClass(item.windowClass)) {
        case CLASS_BUTTON: {
            auto* button = new QPushButton(text, dialog);
            if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                button->setDefault(true);
                QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
            }
            return button;
        }
        case CLASS_EDIT: return new QLineEdit(dialog);
        case CLASS_STATIC: {
            if ((item.style & SS_TYPEMASK) != SS_BITMAP)
                return new QLabel(text, dialog);
            auto* picture = new QLabel(dialog);
            picture->setPixmap(QPixmap(QStringLiteral(":/PiNetwork.bmp")));
            return picture;
        }
        default: return new QWidget(dialog);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto calculator = fw::res::loadDialogTemplate(fw::res::embeddedResources(), IDD_CALCULATOR);
    if (!calculator)
        return 1;
    QDialog dialog;
    dialog.setWindowTitle(QString::fromStdU16String(calculator->caption));
    for (const DialogItemTemplate& item : calculator->items) {
        QWidget* widget = makeControl(item, &dialog);
        widget->setGeometry(px(item.x), py(item.y), px(item.cx), py(item.cy));
        widget->setEnabled((item.style & WS_DISABLED) == 0);
    }
    dialog.setFixedSize(px(calculator->cx), py(calculator->cy));

    dialog.exec();
    return 0;
}
