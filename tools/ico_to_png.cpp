// SPDX-License-Identifier: MIT
// Converts the program's icon file to the PNG that desktops show in their
// menus: the image of the requested size, its transparency kept.
//
//     ico_to_png INPUT.ico SIZE OUTPUT.png
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.ico SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    // An .ico may hold several images: take the one of the wanted size.
    QImage image;
    do {
        image = reader.read();
    } while (!image.isNull() && image.width() != size && reader.jumpToNextImage());
    if (image.isNull() || image.width() != size) {
        std::fprintf(stderr, "%s: no %dx%d image (%s)\n", argv[1], size, size, qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return 1;
    }
    return 0;
}
