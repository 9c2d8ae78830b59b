// SPDX-License-Identifier: MIT
#include "CrispPicture.h"

#include <QImage>

#include <cmath>

namespace fw {

QPixmap crispForRatio(const QPixmap& picture, qreal ratio) {
    const qreal whole = std::round(ratio);
    if (picture.isNull() || whole < 2 || std::abs(ratio - whole) > 1e-6)
        return picture;
    const QImage image = picture.toImage();
    QPixmap crisp = QPixmap::fromImage(
        image.scaled(image.size() * static_cast<int>(whole), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    crisp.setDevicePixelRatio(whole);
    return crisp;
}

}  // namespace fw
