// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicepixelpainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Look {

DevicePixelPainter::DevicePixelPainter(QPainter &painter)
    : m_painter(painter)
    , m_toDevice(painter.deviceTransform())
{
    m_painter.save();
    m_painter.setWorldTransform(m_toDevice.inverted(), true);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixelPainter::~DevicePixelPainter()
{
    m_painter.restore();
}

QRect DevicePixelPainter::map(const QRectF &logical) const
{
    const QRectF r = m_toDevice.mapRect(logical);
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

int DevicePixelPainter::lineWidth() const
{
    // The scale, from the length of a logical unit on the device; the small
    // allowance keeps 2 from reading as 1.9999.
    const qreal scale = std::hypot(m_toDevice.m11(), m_toDevice.m12());
    return std::max(1, int(std::floor(scale + 1e-6)));
}

void DevicePixelPainter::drawImage(const QRectF &logical, const QImage &picture)
{
    const QRect target = map(logical);
    if (picture.isNull() || target.isEmpty())
        return;
    if (picture.size() == target.size()) {
        m_painter.drawImage(target, picture, picture.rect());
        return;
    }
    // Reduced smoothly, every source pixel averaged in: diagonals stay clean,
    // where dropping every fourth row and column would stair-step them.
    const QImage scaled =
        picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_painter.drawImage(target, scaled, scaled.rect());
}

} // namespace Look
