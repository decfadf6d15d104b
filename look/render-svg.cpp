// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders an SVG drawing of the program into PNGs laid out as the
// hicolor theme lays out icons (the installed icon, the glyphs shown at
// start-up), with the same SVG renderer the program draws them with, so the
// pictures match the drawing at every size.
//
//   render-svg <drawing.svg> <output folder> <name> <size>...
//
// Writes <output folder>/<size>x<size>/apps/<name>.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render-svg <icon.svg> <output folder> <icon name> <size>...\n");
        return 2;
    }

    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render-svg: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString name = args.at(3);

    for (const QString &text : args.mid(4)) {
        bool ok = false;
        const int side = text.toInt(&ok);
        if (!ok || side <= 0) {
            std::fprintf(stderr, "render-svg: not a size: %s\n", qPrintable(text));
            return 2;
        }
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, side, side));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(side);
        const QString filePath = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder)
            || !picture.convertToFormat(QImage::Format_ARGB32).save(filePath, "PNG")) {
            std::fprintf(stderr, "render-svg: cannot write %s\n", qPrintable(filePath));
            return 1;
        }
    }
    return 0;
}
