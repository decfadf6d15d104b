// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders the program's SVG icon into the hicolor theme's PNG
// sizes with the same SVG renderer the window icon uses, so the launcher's
// icon and the window's match at every size.
//
//   desenharicones <icon.svg> <output folder> <icon name> <size>...
//
// Writes <output folder>/<size>x<size>/apps/<icon name>.png for each size.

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
        std::fprintf(stderr, "usage: desenharicones <icon.svg> <output folder> <icon name> <size>...\n");
        return 2;
    }

    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "desenharicones: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString nome = args.at(3);

    for (const QString &texto : args.mid(4)) {
        bool ok = false;
        const int lado = texto.toInt(&ok);
        if (!ok || lado <= 0) {
            std::fprintf(stderr, "desenharicones: not a size: %s\n", qPrintable(texto));
            return 2;
        }
        QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        {
            QPainter p(&imagem);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, lado, lado));
        }
        const QString pasta = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(lado);
        const QString ficheiro = QStringLiteral("%1/%2.png").arg(pasta, nome);
        if (!QDir().mkpath(pasta)
            || !imagem.convertToFormat(QImage::Format_ARGB32).save(ficheiro, "PNG")) {
            std::fprintf(stderr, "desenharicones: cannot write %s\n", qPrintable(ficheiro));
            return 1;
        }
    }
    return 0;
}
