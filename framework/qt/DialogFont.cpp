// SPDX-License-Identifier: MIT
#include "DialogFont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>

namespace fw {

namespace {

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Installed fonts with metrics close to the classic sans-serif faces: at
// 8 points and 96 DPI Liberation Sans measures 6 x 13 base units, as
// "MS Sans Serif" does (its letters, a little wider, are condensed by 7%).
const char* const kSansSubstitutes[] = {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};

bool isClassicSansFace(const QString& face) {
    static const char* const faces[] = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif",
                                        "System",        "Helv",         "Arial",          "Tahoma",
                                        "Segoe UI"};
    for (const char* name : faces) {
        if (face.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString installedFamily(const QString& face) {
    const QStringList families = QFontDatabase::families();
    if (!isClassicSansFace(face) && families.contains(face, Qt::CaseInsensitive))
        return face;
    for (const char* name : kSansSubstitutes) {
        if (families.contains(QLatin1String(name), Qt::CaseInsensitive))
            return QLatin1String(name);
    }
    return {};
}

constexpr int kMinimumStretch = 85;

// A stand-in font a little wider than the face it replaces is condensed
// until its average letter is no wider than the base unit it rounds to, so
// that texts fit the rectangles laid out for the original face.
void fitToBaseUnit(QFont& font) {
    font.setStretch(QFont::Unstretched);
    const qreal average = QFontMetricsF(font).horizontalAdvance(QLatin1String(kLetters)) / 52;
    const qreal unit = std::round(average);
    if (unit < 1 || unit >= average)
        return;
    const int stretch = static_cast<int>(std::floor(100 * unit / average));
    if (stretch >= kMinimumStretch)
        font.setStretch(stretch);
}

}  // namespace

int mulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = std::llabs(product);
    const std::int64_t divisor = std::llabs(static_cast<std::int64_t>(denominator));
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > INT_MAX)
        return -1;
    return static_cast<int>(negative ? -quotient : quotient);
}

int screenDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

QFont substituteFont(const QString& typeface, int pointSize, int weight, bool italic, int dpi) {
    // The menus, every dialog and every caption ask for the same few fonts:
    // each is looked up and measured once.
    using Request = std::tuple<QString, int, int, bool, int>;
    static std::map<Request, QFont> substituted;
    const Request request{typeface.toCaseFolded(), pointSize, weight, italic, dpi};
    if (const auto found = substituted.find(request); found != substituted.end())
        return found->second;
    if (substituted.empty())
        qAddPostRoutine([] { substituted.clear(); });
    QFont font;
    const QString family = installedFamily(typeface);
    if (family.isEmpty())
        font.setStyleHint(QFont::SansSerif);
    else
        font.setFamily(family);
    // The character height in pixels, as the negative LOGFONT height
    // -MulDiv(points, dpi, 72) asks for.
    font.setPixelSize(std::max(1, mulDiv(pointSize, dpi, 72)));
    if (weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    if (family.compare(typeface, Qt::CaseInsensitive) != 0)
        fitToBaseUnit(font);
    substituted.emplace(request, font);
    return font;
}

QFont dialogFont(const res::DialogTemplate& dialog, int dpi) {
    if (!dialog.hasFont || dialog.pointSize == 0)
        return substituteFont(QStringLiteral("System"), 10, QFont::Bold, false, dpi);
    return substituteFont(QString::fromStdU16String(dialog.typeface), dialog.pointSize, dialog.weight, dialog.italic,
                          dpi);
}

BaseUnits measureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QLatin1String(kLetters));
    // The window system rounds a scalable font's ascent and descent up
    // separately; their sum is the character height.
    const QFontMetricsF exact(font);
    const int height = static_cast<int>(std::ceil(exact.ascent()) + std::ceil(exact.descent()));
    return {std::max(1, (width + 26) / 52), std::max(1, height)};
}

QRect dialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units) {
    return QRect(mulDiv(x, units.cx, 4), mulDiv(y, units.cy, 8), mulDiv(cx, units.cx, 4), mulDiv(cy, units.cy, 8));
}

}  // namespace fw
