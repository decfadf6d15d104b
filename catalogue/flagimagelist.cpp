// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flagimagelist.h"

#include "countries.h"

#include <QImageReader>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace Catalogue {

namespace {

// The dense-screen pictures are drawn at exactly twice the size.
constexpr int DenseScale = 2;

} // namespace

FlagImageList::FlagImageList(qreal devicePixelRatio)
    : m_scale(devicePixelRatio > 1.0 ? DenseScale : 1)
{
}

int FlagImageList::count() const
{
    return CountryCount;
}

QString FlagImageList::path(int k) const
{
    return QStringLiteral(":/flags/%1x/%2.png")
        .arg(m_scale)
        .arg(QLatin1String(Paises[std::size_t(k)].flagCode));
}

bool FlagImageList::GetBitmap(int k, QImage &picture) const
{
    if (k < 0 || k >= count())
        return false;

    // Read as the PNG it is, so no image format plugin is loaded to guess.
    QImageReader reader(path(k), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("FlagImageList: cannot read %s: %s", qPrintable(reader.fileName()),
                 qPrintable(reader.errorString()));
        return false;
    }
    // Opaque 32-bit pixels paint fastest; the pictures are RGB already.
    image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(m_scale);
    picture = std::move(image);
    return true;
}

} // namespace Catalogue
