// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "iconedoprograma.h"

#include "ui/iconesvg.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

const QString Svg = QStringLiteral(":/art/icone.svg");

// The PNG rendered at build time for a square of this many pixels, or an
// empty name when there is none.
QString png(const QSize &size)
{
    if (size.width() != size.height())
        return {};
    const QString path = QStringLiteral(":/icone/%1.png").arg(size.width());
    return QFile::exists(path) ? path : QString();
}

} // namespace

QIcon IconeDoPrograma::icone()
{
    return QIcon(new IconeDoPrograma);
}

IconeDoPrograma::IconeDoPrograma() = default;

IconeDoPrograma::~IconeDoPrograma() = default;

QIconEngine *IconeDoPrograma::clone() const
{
    return new IconeDoPrograma;
}

QString IconeDoPrograma::key() const
{
    return QStringLiteral("IconeDoPrograma");
}

bool IconeDoPrograma::isNull()
{
    return desenho().isNull();
}

QIconEngine &IconeDoPrograma::desenho()
{
    if (!m_desenho)
        m_desenho.reset(new IconeSvg(Svg));
    return *m_desenho;
}

QSize IconeDoPrograma::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (!png(size).isEmpty())
        return size;
    return desenho().actualSize(size, mode, state);
}

QPixmap IconeDoPrograma::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (mode == QIcon::Normal) {
        if (const QString path = png(size); !path.isEmpty()) {
            QImageReader reader(path, "png");
            reader.setAutoDetectImageFormat(false);
            QImage image = reader.read();
            if (!image.isNull()) {
                // The SVG is drawn into premultiplied pixels; so are these.
                image.convertTo(QImage::Format_ARGB32_Premultiplied);
                return QPixmap::fromImage(std::move(image));
            }
        }
    }
    return desenho().pixmap(size, mode, state);
}

void IconeDoPrograma::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                            QIcon::State state)
{
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
