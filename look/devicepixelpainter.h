// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTransform>

class QImage;
class QPainter;

namespace Look {

// Painting in the screen's own pixels. At a fractional scale (125 %, 150 %) a
// logical pixel covers a pixel and a bit, so a one-pixel outline drawn in
// logical coordinates lands between pixels (lost, or one pixel inside its
// edge) and a picture is resampled without smoothing. While a
// DevicePixelPainter lives, its painter draws in device pixels, and the paint
// routine places every pixel itself.
class DevicePixelPainter
{
public:
    explicit DevicePixelPainter(QPainter &painter);
    ~DevicePixelPainter();
    DevicePixelPainter(const DevicePixelPainter &) = delete;
    DevicePixelPainter &operator=(const DevicePixelPainter &) = delete;

    // The device pixels that the logical rectangle covers, each edge rounded
    // to the nearest pixel boundary, as the toolkit clips a widget: what a
    // widget's rect() gives here is exactly the area the widget owns.
    QRect map(const QRectF &logical) const;

    // How many device pixels wide a one-pixel line is drawn: 1 below scale 2,
    // 2 from scale 2 on, so a line stays crisp and never grows thicker than
    // the logical pixel it stands for.
    int lineWidth() const;

    // Draws the picture over the logical rectangle: pixel for pixel where its
    // size in pixels is the rectangle's on the screen, otherwise first scaled
    // smoothly to that size.
    void drawImage(const QRectF &logical, const QImage &picture);

private:
    QPainter &m_painter;
    QTransform m_toDevice;
};

} // namespace Look
