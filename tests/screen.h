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
inline qreal scale()
{
    return qApp->devicePixelRatio();
}

// The window's pixels as they went to the screen, painted afresh.
inline QImage screen(QWidget *window)
{
    // A widget shown a moment ago reaches the store only once its posted
    // events are handled; a repaint alone would leave it out.
    QCoreApplication::sendPostedEvents();
    window->repaint();
    QPaintDevice *device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return {};
    // A deep copy: the store keeps painting into its own image.
    return static_cast<QImage *>(device)->copy().convertToFormat(QImage::Format_RGB32);
}

// Where a widget's rectangle lies in its window's device pixels: each edge
// rounded to the nearest pixel boundary, which is how the toolkit clips a
// widget at a fractional scale.
inline QRect onScreen(const QWidget *w, const QRect &r)
{
    const QRectF d(QPointF(w->mapTo(w->window(), r.topLeft())) * scale(),
                   QSizeF(r.size()) * scale());
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
                 QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
}

inline QRect onScreen(const QWidget *w)
{
    return onScreen(w, w->rect());
}

inline QPoint onScreen(const QWidget *w, QPoint p)
{
    return (QPointF(w->mapTo(w->window(), p)) * scale()).toPoint();
}

inline QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// One edge of a painted area, met by walking outwards from inside it: the
// line on its edge (its outermost pixel, colour and thickness) and what lies
// just beyond.
struct Edge
{
    QPoint exterior;
    QRgb color = 0;
    int thickness = 0;
    QRgb beyond = 0;
};

inline Edge cross(const QImage &img, QPoint p, QPoint step, QRgb interior)
{
    const auto inside = [&img](QPoint q) { return img.valid(q); };
    while (inside(p) && img.pixel(p) == interior)
        p += step;
    Edge b;
    if (!inside(p))
        return b;
    b.color = img.pixel(p);
    while (inside(p) && img.pixel(p) == b.color) {
        b.exterior = p;
        ++b.thickness;
        p += step;
    }
    b.beyond = inside(p) ? img.pixel(p) : 0;
    return b;
}

// The edge of the area a widget owns on the screen, on all four sides.
// Walking outwards from 'margin' logical pixels inside the middle of each
// side, the interior colour gives way to a line (of colour 'line' when
// given, else of any colour but the panel's) one pixel thick, or two from
// scale 2 on, whose outermost pixel is the area's edge; then to the panel.
// Along every side the edge is that line and the panel lies just beyond.
inline void checkOutline(const QImage &img, const QWidget *w, QRgb interior,
                       std::optional<QRgb> line, QRgb panel, int margin)
{
    const QRect area = onScreen(w);
    const int lw = w->width(), lh = w->height();
    const struct
    {
        const char *name;
        QPoint from;
        QPoint step;
        int edge;
    } sides[] = {
        {"left", onScreen(w, QPoint(margin, lh / 2)), {-1, 0}, area.left()},
        {"right", onScreen(w, QPoint(lw - margin, lh / 2)), {1, 0}, area.right()},
        {"top", onScreen(w, QPoint(lw / 2, margin)), {0, -1}, area.top()},
        {"bottom", onScreen(w, QPoint(lw / 2, lh - margin)), {0, 1}, area.bottom()},
    };
    const auto isLine = [&](QRgb c) { return line ? c == *line : c != interior && c != panel; };
    for (const auto &side : sides) {
        const QString place = QStringLiteral("%1, %2 side").arg(w->objectName(), QLatin1String(side.name));
        QVERIFY2(img.pixel(side.from) == interior,
                 qPrintable(QStringLiteral("%1: %2 inside").arg(place, hex(img.pixel(side.from)))));
        const Edge b = cross(img, side.from, side.step, interior);
        QVERIFY2(isLine(b.color) && b.thickness >= 1 && b.thickness <= std::max(1.0, std::floor(scale())),
                 qPrintable(QStringLiteral("%1: no line, but %2 pixels of %3").arg(place).arg(b.thickness).arg(hex(b.color))));
        const int end = side.step.x() ? b.exterior.x() : b.exterior.y();
        QVERIFY2(end == side.edge && b.beyond == panel,
                 qPrintable(QStringLiteral("%1: line ends at %2, the edge is at %3; %4 beyond it")
                                .arg(place).arg(end).arg(side.edge).arg(hex(b.beyond))));
    }
    const auto check = [&](int x, int y, bool edge) {
        const QRgb c = img.pixel(x, y);
        QVERIFY2(edge ? isLine(c) : c == panel,
                 qPrintable(QStringLiteral("%1: %2 at %3,%4 %5")
                                .arg(w->objectName(), hex(c)).arg(x).arg(y)
                                .arg(edge ? QLatin1String("on the edge") : QLatin1String("outside"))));
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        check(x, area.top(), true);
        check(x, area.bottom(), true);
        check(x, area.top() - 1, false);
        check(x, area.bottom() + 1, false);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        check(area.left(), y, true);
        check(area.right(), y, true);
        check(area.left() - 1, y, false);
        check(area.right() + 1, y, false);
    }
}

// WCAG relative luminance, for contrast ratios.
inline qreal luminance(QRgb c)
{
    const auto fds = [](int v) {
        const qreal s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * fds(qRed(c)) + 0.7152 * fds(qGreen(c)) + 0.0722 * fds(qBlue(c));
}

inline qreal contrast(QRgb a, QRgb b)
{
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a picture on the screen differs from the one expected there.
struct Difference
{
    int largest = 0;        // largest difference of one colour channel
    qreal above = 0;      // share of pixels with a channel off by more than 16
};

inline Difference compare(const QImage &screen, QPoint corner, const QImage &expected)
{
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    Difference d;
    int above = 0;
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            const QRgb a = screen.pixel(corner + QPoint(x, y));
            const QRgb b = e.pixel(x, y);
            const int m = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            d.largest = std::max(d.largest, m);
            above += m > 16;
        }
    }
    d.above = qreal(above) / (e.width() * e.height());
    return d;
}

// How a flag picture looks over the device pixels 'area': the picture's own
// pixels at scales 1 and 2, a smooth reduction of it at fractional scales.
inline bool wholeScale()
{
    return std::abs(scale() - std::round(scale())) < 1e-9;
}

inline QImage expectedFlag(const QImage &picture, QRect area)
{
    return wholeScale() ? picture
                        : picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Whether a difference is none at all at scales 1 and 2, and within a small
// tolerance at fractional scales.
inline bool alike(const Difference &d)
{
    return wholeScale() ? d.largest == 0 : d.above <= 0.002 && d.largest <= 64;
}

// Whether the device pixels 'area' of the screen show the flag 'picture'.
inline bool shows(const QImage &screen, QRect area, const QImage &picture)
{
    const QImage expected = expectedFlag(picture, area);
    return expected.size() == area.size() && screen.rect().contains(area)
        && alike(compare(screen, area.topLeft(), expected));
}

// A flag on the screen over the device pixels 'area', as expectedFlag says.
// 'leeway' lets the flag sit that many pixels off, for places that centre it.
inline void checkFlag(const QImage &screen, QRect area, const QImage &picture, const QString &which,
                       int leeway = 0)
{
    const QImage expected = expectedFlag(picture, area);
    QCOMPARE(expected.size(), area.size());
    Difference d{256, 1};
    for (int dy = -leeway; dy <= leeway; ++dy) {
        for (int dx = -leeway; dx <= leeway; ++dx) {
            const Difference e = compare(screen, area.topLeft() + QPoint(dx, dy), expected);
            if (std::tie(e.above, e.largest) < std::tie(d.above, d.largest))
                d = e;
        }
    }
    QVERIFY2(alike(d),
             qPrintable(QStringLiteral("%1: %2 % of pixels off, worst by %3")
                            .arg(which)
                            .arg(d.above * 100, 0, 'f', 2)
                            .arg(d.largest)));
}
