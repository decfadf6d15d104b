// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flagimagelist.h"

#include "paises.h"

#include <QImageReader>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace Catalogue {

namespace {

// The strips that scripts/make-flags draws: picture k in cell
// (k mod 4, k div 4), counted from the top-left corner.
constexpr int StripColumns = 4;

// The dense-screen strip is drawn at exactly twice the size.
constexpr int DenseScale = 2;

QString stripPath(int scale)
{
    return scale == 1 ? QStringLiteral(":/flags/flags.png")
                      : QStringLiteral(":/flags/flags@2x.png");
}

} // namespace

FlagImageList::FlagImageList(qreal devicePixelRatio)
    : m_devicePixelRatio(devicePixelRatio)
{
}

int FlagImageList::count() const
{
    return NumeroPaises;
}

bool FlagImageList::GetBitmap(int k, QImage &picture) const
{
    if (k < 0 || k >= count())
        return false;

    const QImage &source = strip();
    if (source.isNull())
        return false;

    // Cell size in the strip's own pixels; the strip knows its scale.
    const int scale = qRound(source.devicePixelRatio());
    const QRect cell((k % StripColumns) * Width * scale, (k / StripColumns) * Height * scale,
                     Width * scale, Height * scale);
    QImage copy = source.copy(cell);
    copy.setDevicePixelRatio(scale);
    picture = std::move(copy);
    return true;
}

// Decodes the one strip this list hands out from, the first time a picture is
// asked for: about 7.7 MB at 1x, four times that at 2x, so a list that is
// never asked pays nothing and a 1x screen never decodes the 2x strip.
const QImage &FlagImageList::strip() const
{
    if (!m_strip) {
        const int scale = m_devicePixelRatio > 1.0 ? DenseScale : 1;
        QImageReader reader(stripPath(scale));
        QImage image = reader.read();
        if (image.isNull()) {
            qWarning("FlagImageList: cannot read %s: %s", qPrintable(reader.fileName()),
                     qPrintable(reader.errorString()));
        } else {
            // Opaque 32-bit pixels paint fastest; the strips are RGB already.
            image.convertTo(QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
        }
        m_strip = std::move(image);
    }
    return *m_strip;
}

} // namespace Catalogue
