// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the screen shows: a window's pixels read from its backing store, in
// device pixels at whatever scale the run was started with, and checks of
// edges, pictures and contrast on them.

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

// The scale factor this run draws at.
inline qreal escala()
{
    return qApp->devicePixelRatio();
}

// The window's pixels as they went to the screen, painted afresh.
inline QImage ecra(QWidget *janela)
{
    // A widget shown a moment ago reaches the store only once its posted
    // events are handled; a repaint alone would leave it out.
    QCoreApplication::sendPostedEvents();
    janela->repaint();
    QPaintDevice *dispositivo = janela->backingStore()->paintDevice();
    if (dispositivo->devType() != QInternal::Image)
        return {};
    // A deep copy: the store keeps painting into its own image.
    return static_cast<QImage *>(dispositivo)->copy().convertToFormat(QImage::Format_RGB32);
}

// Where a widget's rectangle lies in its window's device pixels: each edge
// rounded to the nearest pixel boundary, which is how the toolkit clips a
// widget at a fractional scale.
inline QRect noEcra(const QWidget *w, const QRect &r)
{
    const QRectF d(QPointF(w->mapTo(w->window(), r.topLeft())) * escala(),
                   QSizeF(r.size()) * escala());
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
                 QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
}

inline QRect noEcra(const QWidget *w)
{
    return noEcra(w, w->rect());
}

inline QPoint noEcra(const QWidget *w, QPoint p)
{
    return (QPointF(w->mapTo(w->window(), p)) * escala()).toPoint();
}

inline QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// One edge of a painted area, met by walking outwards from inside it: the
// line on its edge (its outermost pixel, colour and thickness) and what lies
// just beyond.
struct Borda
{
    QPoint exterior;
    QRgb cor = 0;
    int espessura = 0;
    QRgb alem = 0;
};

inline Borda atravessar(const QImage &img, QPoint p, QPoint passo, QRgb interior)
{
    const auto dentro = [&img](QPoint q) { return img.valid(q); };
    while (dentro(p) && img.pixel(p) == interior)
        p += passo;
    Borda b;
    if (!dentro(p))
        return b;
    b.cor = img.pixel(p);
    while (dentro(p) && img.pixel(p) == b.cor) {
        b.exterior = p;
        ++b.espessura;
        p += passo;
    }
    b.alem = dentro(p) ? img.pixel(p) : 0;
    return b;
}

// The edge of the area a widget owns on the screen, on all four sides.
// Walking outwards from 'margem' logical pixels inside the middle of each
// side, the interior colour gives way to a line (of colour 'linha' when
// given, else of any colour but the panel's) one pixel thick, or two from
// scale 2 on, whose outermost pixel is the area's edge; then to the panel.
// Along every side the edge is that line and the panel lies just beyond.
inline void verificarContorno(const QImage &img, const QWidget *w, QRgb interior,
                       std::optional<QRgb> linha, QRgb painel, int margem)
{
    const QRect area = noEcra(w);
    const int lw = w->width(), lh = w->height();
    const struct
    {
        const char *nome;
        QPoint de;
        QPoint passo;
        int borda;
    } lados[] = {
        {"left", noEcra(w, QPoint(margem, lh / 2)), {-1, 0}, area.left()},
        {"right", noEcra(w, QPoint(lw - margem, lh / 2)), {1, 0}, area.right()},
        {"top", noEcra(w, QPoint(lw / 2, margem)), {0, -1}, area.top()},
        {"bottom", noEcra(w, QPoint(lw / 2, lh - margem)), {0, 1}, area.bottom()},
    };
    const auto eLinha = [&](QRgb c) { return linha ? c == *linha : c != interior && c != painel; };
    for (const auto &lado : lados) {
        const QString onde = QStringLiteral("%1, %2 side").arg(w->objectName(), QLatin1String(lado.nome));
        QVERIFY2(img.pixel(lado.de) == interior,
                 qPrintable(QStringLiteral("%1: %2 inside").arg(onde, hex(img.pixel(lado.de)))));
        const Borda b = atravessar(img, lado.de, lado.passo, interior);
        QVERIFY2(eLinha(b.cor) && b.espessura >= 1 && b.espessura <= std::max(1.0, std::floor(escala())),
                 qPrintable(QStringLiteral("%1: no line, but %2 pixels of %3").arg(onde).arg(b.espessura).arg(hex(b.cor))));
        const int fim = lado.passo.x() ? b.exterior.x() : b.exterior.y();
        QVERIFY2(fim == lado.borda && b.alem == painel,
                 qPrintable(QStringLiteral("%1: line ends at %2, the edge is at %3; %4 beyond it")
                                .arg(onde).arg(fim).arg(lado.borda).arg(hex(b.alem))));
    }
    const auto verificar = [&](int x, int y, bool borda) {
        const QRgb c = img.pixel(x, y);
        QVERIFY2(borda ? eLinha(c) : c == painel,
                 qPrintable(QStringLiteral("%1: %2 at %3,%4 %5")
                                .arg(w->objectName(), hex(c)).arg(x).arg(y)
                                .arg(borda ? QLatin1String("on the edge") : QLatin1String("outside"))));
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        verificar(x, area.top(), true);
        verificar(x, area.bottom(), true);
        verificar(x, area.top() - 1, false);
        verificar(x, area.bottom() + 1, false);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        verificar(area.left(), y, true);
        verificar(area.right(), y, true);
        verificar(area.left() - 1, y, false);
        verificar(area.right() + 1, y, false);
    }
}

// WCAG relative luminance, for contrast ratios.
inline qreal luminancia(QRgb c)
{
    const auto canal = [](int v) {
        const qreal s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

inline qreal contraste(QRgb a, QRgb b)
{
    const qreal la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a picture on the screen differs from the one expected there.
struct Diferenca
{
    int maior = 0;        // largest difference of one colour channel
    qreal acima = 0;      // share of pixels with a channel off by more than 16
};

inline Diferenca comparar(const QImage &ecra, QPoint canto, const QImage &esperada)
{
    const QImage e = esperada.convertToFormat(QImage::Format_RGB32);
    Diferenca d;
    int acima = 0;
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            const QRgb a = ecra.pixel(canto + QPoint(x, y));
            const QRgb b = e.pixel(x, y);
            const int m = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            d.maior = std::max(d.maior, m);
            acima += m > 16;
        }
    }
    d.acima = qreal(acima) / (e.width() * e.height());
    return d;
}

// A flag on the screen over the device pixels 'area': the picture's own
// pixels at scales 1 and 2, a smooth reduction of it at fractional scales
// (within a small tolerance). 'folga' lets the flag sit that many pixels
// off, for places that centre it.
inline void verificarBandeira(const QImage &ecra, QRect area, const QImage &picture, const QString &qual,
                       int folga = 0)
{
    const bool inteira = std::abs(escala() - std::round(escala())) < 1e-9;
    const QImage esperada = inteira
        ? picture
        : picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(esperada.size(), area.size());
    Diferenca d{256, 1};
    for (int dy = -folga; dy <= folga; ++dy) {
        for (int dx = -folga; dx <= folga; ++dx) {
            const Diferenca e = comparar(ecra, area.topLeft() + QPoint(dx, dy), esperada);
            if (std::tie(e.acima, e.maior) < std::tie(d.acima, d.maior))
                d = e;
        }
    }
    QVERIFY2(inteira ? d.maior == 0 : d.acima <= 0.002 && d.maior <= 64,
             qPrintable(QStringLiteral("%1: %2 % of pixels off, worst by %3")
                            .arg(qual)
                            .arg(d.acima * 100, 0, 'f', 2)
                            .arg(d.maior)));
}
