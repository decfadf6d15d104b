// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "iconesvg.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

QIcon IconeSvg::icone(const QString &path, Guarda guarda)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new IconeSvg(path, guarda));
}

QIcon IconeSvg::doPrograma()
{
    return icone(QStringLiteral(":/art/icone.svg"), Guarda::SoDesenhos);
}

IconeSvg::IconeSvg(const QString &path, Guarda guarda)
    : m_path(path)
    , m_guarda(guarda)
{
}

IconeSvg::~IconeSvg() = default;

QIconEngine *IconeSvg::clone() const
{
    // Only the path and guard are copied; the clone parses and caches afresh.
    return new IconeSvg(m_path, m_guarda);
}

QString IconeSvg::key() const
{
    return QStringLiteral("IconeSvg");
}

// Whether there is a picture at all, answered without parsing the file.
bool IconeSvg::isNull()
{
    // Before the renderer exists only the file's presence is checked; once parsed, its validity
    // answers.
    return m_renderer ? !m_renderer->isValid() : !QFile::exists(m_path);
}

QSvgRenderer &IconeSvg::renderer()
{
    // The SVG is parsed on first use and kept for the engine's life.
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_path);
    return *m_renderer;
}

QString IconeSvg::png(const QString &svg, const QSize &size)
{
    // Only square sizes of a path ending in ".svg" have a PNG name.
    if (size.width() != size.height() || !svg.endsWith(QLatin1String(".svg")))
        return {};
    // chopped(4) drops ".svg", so ":/art/icone.svg" at 64x64 becomes ":/art/icone-64.png"; a name
    // whose file is missing gives an empty string.
    const QString path = svg.chopped(4) + QStringLiteral("-%1.png").arg(size.width());
    return QFile::exists(path) ? path : QString();
}

// The largest size within the given one that keeps the drawing's proportions.
QSize IconeSvg::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Only square drawings have PNGs, so such a size is the drawing's own.
    if (!png(m_path, size).isEmpty())
        return size;
    // An SVG that fails to parse gives an empty size, and pixmap then returns a null pixmap.
    if (!renderer().isValid())
        return {};
    // An SVG with no size of its own keeps the null size. Otherwise it is scaled to fit: 48x24
    // into 64x64 gives 64x32.
    QSize actual = renderer().defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap IconeSvg::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    // With this guard a Normal PNG is read each time and never cached.
    if (m_guarda == Guarda::SoDesenhos && mode == QIcon::Normal) {
        if (const QString path = png(m_path, actual); !path.isEmpty())
            return lerPng(path);
    }
    // The key holds width, height and mode but not state, so on and off share one entry.
    const QString key = QStringLiteral("%1x%2/%3").arg(actual.width()).arg(actual.height()).arg(mode);
    // Every size and mode drawn is kept in m_pixmaps for the engine's life.
    if (const auto kept = m_pixmaps.constFind(key); kept != m_pixmaps.cend())
        return *kept;

    // Outside that guard or mode, a PNG of this size still serves as the base that the style
    // varies.
    QPixmap drawn = desenho(actual);
    // A disabled or selected icon is the style's variation on the drawing.
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    // A null result from the style keeps the plain drawing.
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    if (!generated.isNull())
        drawn = generated;
    m_pixmaps.insert(key, drawn);
    return drawn;
}

QPixmap IconeSvg::desenho(const QSize &actual)
{
    if (const QString path = png(m_path, actual); !path.isEmpty())
        return lerPng(path);
    QPixmap drawn(actual);
    // The pixmap starts uninitialised, so it is cleared to transparent before the SVG is rendered
    // over its whole area.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer().render(&painter);
    // The painter is ended before the pixmap is returned.
    painter.end();
    return drawn;
}

QPixmap IconeSvg::lerPng(const QString &path)
{
    QImageReader reader(path, "png");
    // The format is fixed to PNG and the content is not sniffed.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // The SVG is drawn into premultiplied pixels; so are these.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(std::move(image));
}

void IconeSvg::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    QSize size = rect.size();
    // The pixmap is asked for in device pixels, so it is drawn unscaled on dense screens.
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
