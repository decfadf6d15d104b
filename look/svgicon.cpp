// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgicon.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace Look {

QIcon SvgIcon::icon(const QString &path, Keep keep)
{
    return QIcon(new SvgIcon(path, keep));
}

QIcon SvgIcon::programIcon()
{
    return icon(QStringLiteral(":/art/icon.svg"), Keep::DrawingsOnly);
}

SvgIcon::SvgIcon(const QString &path, Keep keep)
    : m_path(path)
    , m_keep(keep)
{
}

SvgIcon::~SvgIcon() = default;

QIconEngine *SvgIcon::clone() const
{
    return new SvgIcon(m_path, m_keep);
}

QString SvgIcon::key() const
{
    return QStringLiteral("IconeSvg");
}

// Whether there is a picture at all, answered without parsing the file.
bool SvgIcon::isNull()
{
    return m_renderer ? !m_renderer->isValid() : !QFile::exists(m_path);
}

QSvgRenderer &SvgIcon::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_path);
    return *m_renderer;
}

QString SvgIcon::png(const QString &svg, const QSize &size)
{
    if (size.width() != size.height() || !svg.endsWith(QLatin1String(".svg")))
        return {};
    const QString path = svg.chopped(4) + QStringLiteral("-%1.png").arg(size.width());
    return QFile::exists(path) ? path : QString();
}

// The largest size within the given one that keeps the drawing's proportions.
QSize SvgIcon::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Only square drawings have PNGs, so such a size is the drawing's own.
    if (!png(m_path, size).isEmpty())
        return size;
    if (!renderer().isValid())
        return {};
    QSize actual = renderer().defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap SvgIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    if (m_keep == Keep::DrawingsOnly && mode == QIcon::Normal) {
        if (const QString path = png(m_path, actual); !path.isEmpty())
            return readPng(path);
    }
    const QString key = QStringLiteral("%1x%2/%3").arg(actual.width()).arg(actual.height()).arg(mode);
    if (const auto kept = m_pixmaps.constFind(key); kept != m_pixmaps.cend())
        return *kept;

    QPixmap drawn = drawing(actual);
    // A disabled or selected icon is the style's variation on the drawing.
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    if (!generated.isNull())
        drawn = generated;
    m_pixmaps.insert(key, drawn);
    return drawn;
}

QPixmap SvgIcon::drawing(const QSize &actual)
{
    if (const QString path = png(m_path, actual); !path.isEmpty())
        return readPng(path);
    QPixmap drawn(actual);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer().render(&painter);
    painter.end();
    return drawn;
}

QPixmap SvgIcon::readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The SVG is drawn into premultiplied pixels; so are these.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(std::move(image));
}

void SvgIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}

} // namespace Look
