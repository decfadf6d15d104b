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
//
//   render-svg --ico <drawing.svg> <icon.ico> <size>...
//
// Writes one Windows icon file with a PNG of each size (at most 256) in it.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

std::optional<QList<int>> sides(const QStringList &texts, int largest)
{
    QList<int> sides;
    for (const QString &text : texts) {
        bool ok = false;
        const int side = text.toInt(&ok);
        if (!ok || side <= 0 || side > largest) {
            std::fprintf(stderr, "render-svg: not a size: %s\n", qPrintable(text));
            return std::nullopt;
        }
        sides.append(side);
    }
    return sides;
}

QImage render(QSvgRenderer &svg, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, side, side));
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// An ICO file: a header, one 16-byte entry per picture, then the pictures,
// each a whole PNG file (which Windows reads since Vista).
QByteArray icoFile(QSvgRenderer &svg, const QList<int> &sides)
{
    QList<QByteArray> pngs;
    for (int side : sides) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!render(svg, side).save(&png, "PNG"))
            return {};
        pngs.append(png.data());
    }
    QByteArray ico;
    const auto put16 = [&ico](quint16 v) { ico.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) { put16(v & 0xffff); put16(v >> 16); };
    put16(0); // reserved
    put16(1); // an icon
    put16(quint16(sides.size()));
    quint32 offset = 6 + 16 * quint32(sides.size());
    for (qsizetype i = 0; i < sides.size(); ++i) {
        const char side = char(sides.at(i) == 256 ? 0 : sides.at(i)); // 0 stands for 256
        ico.append(side).append(side);
        ico.append(char(0)).append(char(0)); // no palette, reserved
        put16(1);  // colour planes
        put16(32); // bits per pixel
        put32(quint32(pngs.at(i).size()));
        put32(offset);
        offset += quint32(pngs.at(i).size());
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    return ico;
}

int writeIco(const QStringList &args)
{
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render-svg --ico <icon.svg> <icon.ico> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(2));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render-svg: cannot read %s\n", qPrintable(args.at(2)));
        return 1;
    }
    const std::optional<QList<int>> wanted = sides(args.mid(4), 256);
    if (!wanted)
        return 2;
    const QByteArray ico = icoFile(svg, *wanted);
    QSaveFile out(args.at(3));
    if (ico.isEmpty() || !QDir().mkpath(QFileInfo(args.at(3)).path())
        || !out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.commit()) {
        std::fprintf(stderr, "render-svg: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("--ico"))
        return writeIco(args);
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
    const std::optional<QList<int>> wanted = sides(args.mid(4), 1 << 14);
    if (!wanted)
        return 2;

    for (int side : *wanted) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(side);
        const QString filePath = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !render(svg, side).save(filePath, "PNG")) {
            std::fprintf(stderr, "render-svg: cannot write %s\n", qPrintable(filePath));
            return 1;
        }
    }
    return 0;
}
