// SPDX-License-Identifier: MIT
// The start-up baseline: a plain Qt dialog with the calculator window's 36
// controls built directly in code at fixed pixel positions, no resources
// parsed and no font measured.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <iterator>

namespace {

enum class Kind { Button, DefaultButton, Edit, DisabledEdit, Label, Picture };

struct Control {
    Kind kind;
    const char* text;
    int x, y, w, h;  // dialog units
};

// The calculator window's controls in creation order.
constexpr Control kControls[] = {
    {Kind::DefaultButton, "Exit", 225, 5, 50, 15},
    {Kind::Button, "About", 281, 5, 50, 15},
    {Kind::Button, "Atten > Res Values", 240, 25, 75, 15},
    {Kind::Label, "\"Pi\" - Configuration", 5, 55, 61, 8},
    {Kind::Edit, "", 220, 115, 30, 12},
    {Kind::Label, "R2", 203, 128, 10, 10},
    {Kind::Label, "R2", 112, 128, 10, 10},
    {Kind::Edit, "", 55, 115, 30, 12},
    {Kind::Edit, "", 115, 65, 30, 12},
    {Kind::Label, "R1", 155, 86, 10, 10},
    {Kind::Edit, "", 121, 5, 35, 15},
    {Kind::Label, "(dB) Attenuation", 161, 5, 55, 15},
    {Kind::Edit, "", 5, 5, 36, 15},
    {Kind::Label, "(dBm) Input Power", 45, 5, 60, 15},
    {Kind::Label, "Ohms", 145, 65, 20, 10},
    {Kind::Edit, "", 170, 65, 30, 12},
    {Kind::Label, "mW", 200, 65, 20, 10},
    {Kind::Edit, "", 55, 130, 30, 12},
    {Kind::Edit, "", 220, 130, 30, 12},
    {Kind::Picture, ":/PiNetwork.bmp", 90, 75, 153, 114},
    {Kind::Label, "Ohms", 85, 115, 20, 10},
    {Kind::Label, "mW", 85, 130, 20, 10},
    {Kind::Label, "Ohms", 250, 115, 20, 10},
    {Kind::Label, "mW", 250, 130, 20, 10},
    {Kind::Label, "Output Power", 75, 190, 45, 10},
    {Kind::Label, "Total Dissipation", 75, 205, 55, 10},
    {Kind::Edit, "", 131, 190, 30, 12},
    {Kind::Edit, "", 131, 205, 30, 12},
    {Kind::DisabledEdit, "", 5, 25, 36, 15},
    {Kind::Label, "(mW) Input Power", 45, 25, 60, 15},
    {Kind::Button, "Res Values > Atten", 240, 45, 75, 15},
    {Kind::Label, "Zo", 230, 205, 9, 10},
    {Kind::Edit, "", 245, 205, 30, 12},
    {Kind::Label, "Ohms", 275, 205, 35, 10},
    {Kind::Label, "dBm", 165, 190, 20, 10},
    {Kind::Label, "mW", 165, 205, 20, 10},
};
static_assert(std::size(kControls) == 36);

// Fixed base units of an 8-point dialog font at 96 dpi.
constexpr int px(int dluX) { return (dluX * 6 + 2) / 4; }
constexpr int py(int dluY) { return (dluY * 13 + 4) / 8; }

QWidget* makeControl(const Control& control, QDialog* dialog) {
    switch (control.kind) {
        case Kind::DefaultButton: {
            auto* button = new QPushButton(QString::fromLatin1(control.text), dialog);
            button->setDefault(true);
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
            return button;
        }
        case Kind::Button: return new QPushButton(QString::fromLatin1(control.text), dialog);
        case Kind::Edit: return new QLineEdit(dialog);
        case Kind::DisabledEdit: {
            auto* edit = new QLineEdit(dialog);
            edit->setEnabled(false);
            return edit;
        }
        case Kind::Label: return new QLabel(QString::fromLatin1(control.text), dialog);
        case Kind::Picture: {
            auto* picture = new QLabel(dialog);
            picture->setPixmap(QPixmap(QString::fromLatin1(control.text)));
            return picture;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Tavrin V2.0"));
    for (const Control& control : kControls) {
        QWidget* widget = makeControl(control, &dialog);
        widget->setGeometry(px(control.x), py(control.y), px(control.w), py(control.h));
    }
    dialog.setFixedSize(px(337), py(221));

    dialog.exec();
    return 0;
}
