// SPDX-License-Identifier: MIT
#include "DialogControls.h"

#include "Accessibility.h"
#include "ClassicEdit.h"
#include "DesignControls.h"
#include "CrispPicture.h"
#include "OwnerDrawnStatic.h"
#include "ResourceImages.h"
#include "ToolkitSetup.h"
#include "WinApp.h"
#include "WinConstants.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QtMath>

#include <algorithm>

namespace fw {

namespace {

// Breaks a multi-line button's text into lines that fit its width.
QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines.append(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// Without a control to take its mnemonic, a static's '&' only marks a
// character: "&&" stands for '&', a single '&' is dropped.
QString withoutPrefixes(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        result.append(text[i]);
    }
    return result;
}

bool hasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

void applyStaticText(const Control& control, QLabel* label) {
    if (control.style & SS_NOPREFIX || label->buddy() == nullptr)
        label->setText(control.style & SS_NOPREFIX ? control.text : withoutPrefixes(control.text));
    else
        label->setText(control.text);  // '&' marks the mnemonic of the buddy
}

QWidget* createPushButton(const res::DialogItemTemplate& item, QWidget* client) {
    auto* button = new QPushButton(client);
    // The dialog, not the button, decides what Enter does.
    button->setAutoDefault(false);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QWidget* createEdit(const res::DialogItemTemplate& item, QWidget* client) {
    auto* edit = new ClassicEdit(client);
    edit->setFrame((item.style & WS_BORDER) || (item.exStyle & WS_EX_CLIENTEDGE));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((item.style & ES_RIGHT) || (item.exStyle & WS_EX_RIGHT))
        horizontal = Qt::AlignRight;
    else if (item.style & ES_CENTER)
        horizontal = Qt::AlignHCenter;
    // The text sits at the top of the field, as in the classic edit control.
    edit->setAlignment(horizontal | Qt::AlignTop);
    edit->setReadOnly(item.style & ES_READONLY);
    if (item.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    // Edit fields keep the system's colours, not the dialog's.
    edit->setPalette(systemPalette());
    return edit;
}

QWidget* createStaticText(const res::DialogItemTemplate& item, QWidget* client) {
    auto* label = new QLabel(client);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    const DWORD type = item.style & SS_TYPEMASK;
    if (type == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if (type == SS_RIGHT)
        horizontal = Qt::AlignRight;
    // SS_CENTERIMAGE makes the text one line, centred vertically.
    const bool singleLine = (item.style & SS_CENTERIMAGE) || type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE;
    label->setAlignment(horizontal | (item.style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(!singleLine);
    return label;
}

// The system's own icons, which a template names by their ordinals.
QIcon systemIcon(const res::NameOrOrdinal& name) {
    if (!name.isOrdinal)
        return {};
    switch (name.ordinal) {
        case IDI_HAND: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        case IDI_QUESTION: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
        case IDI_EXCLAMATION: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        case IDI_ASTERISK: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        default: return {};
    }
}

QPixmap staticImage(const res::DialogItemTemplate& item, int iconSize, qreal ratio) {
    const res::NameOrOrdinal& name = item.text;
    if ((item.style & SS_TYPEMASK) == SS_BITMAP)
        return QPixmap::fromImage(res::loadBitmap(res::embeddedResources(), name));
    QIcon icon = res::loadIcon(res::embeddedResources(), name, qCeil(iconSize * ratio));
    if (icon.isNull())
        icon = systemIcon(name);
    if (icon.isNull())
        return {};
    if (item.style & SS_REALSIZEIMAGE) {
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty())
            return icon.pixmap(sizes.first());
    }
    return icon.pixmap(iconSize, iconSize);
}

QWidget* createStaticImage(const res::DialogItemTemplate& item, QWidget* client) {
    auto* label = new QLabel(client);
    QPixmap image = staticImage(item, GetSystemMetrics(SM_CXICON), client->devicePixelRatioF());
    if ((item.style & SS_TYPEMASK) == SS_BITMAP)
        image = crispForRatio(image, client->devicePixelRatioF());
    label->setPixmap(image);
    if (item.style & SS_REALSIZECONTROL)
        label->setScaledContents(true);
    label->setAlignment(item.style & SS_CENTERIMAGE ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void applyEdges(const res::DialogItemTemplate& item, QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr)
        return;
    if (item.exStyle & WS_EX_CLIENTEDGE) {
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else if (item.exStyle & WS_EX_STATICEDGE) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
}

// Raises the controls in the classic painting order and lets the mouse
// through the statics that do not ask for it.
void stackLikeClassicPainting(std::vector<Control>& controls) {
    std::vector<StackedControl> stacked;
    for (const Control& control : controls)
        stacked.push_back({control.kind, control.style, control.exStyle});
    for (const std::size_t index : raiseOrder(stacked))
        controls[index].widget->raise();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (letsMouseThrough(stacked[i]))
            controls[i].widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QWidget* createWidget(const Control& control, const res::DialogItemTemplate& item, QWidget* client) {
    switch (control.kind) {
        case ControlKind::PushButton: return createPushButton(item, client);
        case ControlKind::Edit: return createEdit(item, client);
        case ControlKind::StaticText: return createStaticText(item, client);
        case ControlKind::StaticImage: return createStaticImage(item, client);
        case ControlKind::OwnerDrawn: return new OwnerDrawnStatic(client);
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: return createButtonControl(item, client);
        case ControlKind::DropDownList: return createDropDownList(item, client);
        case ControlKind::ListView: return createReportList(item, client);
        case ControlKind::TabControl: return createTabControl(item, client);
        case ControlKind::Other: break;
    }
    return new QWidget(client);
}

bool paintsDialogBackground(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
        case ControlKind::DropDownList:
        case ControlKind::ListView:
        case ControlKind::OwnerDrawn: return false;  // it paints all of itself
        default: return true;
    }
}

// Places the widget where the template puts it, with its edges, background,
// state and visibility.
void placeWidget(const Control& control, const res::DialogItemTemplate& item, BaseUnits units) {
    QWidget* widget = control.widget;
    widget->setGeometry(dialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units));
    // A picture takes the size of its image unless told to keep its own.
    if (control.kind == ControlKind::StaticImage && !(item.style & (SS_CENTERIMAGE | SS_REALSIZECONTROL))) {
        const QPixmap pixmap = static_cast<QLabel*>(widget)->pixmap();
        if (!pixmap.isNull())
            widget->resize(pixmap.deviceIndependentSize().toSize());
    }
    // A drop-down list's template height counts its open list.
    if (control.kind == ControlKind::DropDownList)
        widget->resize(widget->width(), dropDownListHeight(units));
    applyEdges(item, widget);
    // Controls paint the dialog's background behind them unless they
    // are transparent, so that what lies beneath shows through; fields,
    // buttons and lists paint their own, and a group box only its frame.
    widget->setAutoFillBackground(paintsDialogBackground(control.kind) && !(item.exStyle & WS_EX_TRANSPARENT));
    widget->setEnabled(!(item.style & WS_DISABLED));
    widget->setVisible(item.style & WS_VISIBLE);
}

ControlKind kindOf(const res::DialogItemTemplate& item) {
    if (const std::uint16_t predefined = res::predefinedClass(item.windowClass);
        predefined != 0 || item.windowClass.isOrdinal)
        return controlKind(predefined, item.style);
    return commonControlKind(item.windowClass.name, item.style);
}

Control createControl(const res::DialogTemplate& dialog, const res::DialogItemTemplate& item, QWidget* client,
                      BaseUnits units) {
    Control control;
    control.id = static_cast<int>(item.id);
    control.wordId = !dialog.extended;
    control.style = item.style;
    control.exStyle = item.exStyle;
    control.kind = kindOf(item);
    if (!item.text.isOrdinal)
        control.text = QString::fromStdU16String(item.text.name);
    control.widget = createWidget(control, item, client);
    placeWidget(control, item, units);
    return control;
}

// A static's mnemonic moves the focus to the next tab stop after it. A
// static without one labels nothing, so that a screen reader does not take
// it for the name of whatever field follows it in the template.
void linkMnemonicsToTheirFields(std::vector<Control>& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::StaticText || (controls[i].style & SS_NOPREFIX) ||
            !hasMnemonic(controls[i].text))
            continue;
        const auto field = std::find_if(controls.begin() + static_cast<std::ptrdiff_t>(i) + 1, controls.end(),
                                        [](const Control& c) { return (c.style & WS_TABSTOP) != 0; });
        if (field == controls.end())
            continue;
        static_cast<QLabel*>(controls[i].widget.data())->setBuddy(field->widget);
        // The toolkit's lists do not take their label's name as other fields do.
        if (field->kind == ControlKind::ListView || field->kind == ControlKind::DropDownList)
            field->widget->setAccessibleName(withoutPrefixes(controls[i].text));
    }
}

}  // namespace

bool Control::hasId(int other) const {
    return wordId ? (static_cast<unsigned>(id) & 0xFFFF) == (static_cast<unsigned>(other) & 0xFFFF) : id == other;
}

NavigationStop Control::navigationStop() const {
    NavigationStop stop{style, widget && widget->isVisibleTo(widget->parentWidget()) && widget->isEnabled()};
    stop.radio = kind == ControlKind::RadioButton;
    stop.checked = stop.radio && static_cast<const QAbstractButton*>(widget.data())->isChecked();
    return stop;
}

std::vector<NavigationStop> navigationStops(const std::vector<Control>& controls) {
    std::vector<NavigationStop> stops;
    stops.reserve(controls.size());
    for (const Control& control : controls)
        stops.push_back(control.navigationStop());
    return stops;
}

bool Control::isDefaultButtonStyle() const {
    return kind == ControlKind::PushButton && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

std::vector<Control> createControls(const res::DialogTemplate& dialog, QWidget* client, BaseUnits units) {
    std::vector<Control> controls;
    controls.reserve(dialog.items.size());
    for (const res::DialogItemTemplate& item : dialog.items)
        controls.push_back(createControl(dialog, item, client, units));
    linkMnemonicsToTheirFields(controls);
    for (Control& control : controls)
        setControlText(control, control.text);
    stackLikeClassicPainting(controls);
    nameControlsFromResources(dialog, controls);
    return controls;
}

QString controlText(const Control& control) {
    if (control.kind == ControlKind::Edit)
        return static_cast<QLineEdit*>(control.widget.data())->text();
    return control.text;
}

void setControlText(Control& control, const QString& text) {
    control.text = text;
    QWidget* widget = control.widget;
    if (widget == nullptr)
        return;
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            edit->setText(text);
            // Show the start of the text, as a new window text does.
            edit->setCursorPosition(0);
            break;
        }
        case ControlKind::PushButton: {
            auto* button = static_cast<QPushButton*>(widget);
            const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            button->setText(control.style & BS_MULTILINE
                                ? wrapToWidth(text, button->fontMetrics(), button->width() - margin)
                                : text);
            break;
        }
        case ControlKind::StaticText: applyStaticText(control, static_cast<QLabel*>(widget)); break;
        // '&' marks the mnemonic, "&&" an ampersand, as on a push button.
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: static_cast<QAbstractButton*>(widget)->setText(text); break;
        case ControlKind::GroupBox: static_cast<QGroupBox*>(widget)->setTitle(text); break;
        default: break;
    }
}

}  // namespace fw
