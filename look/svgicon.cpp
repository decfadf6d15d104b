// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgicon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#ifdef QUORBEL_SVG_RENDERER
#include <QSvgRenderer>
#endif

#include <map>

namespace Look {

#ifndef QUORBEL_SVG_RENDERER
namespace {

// The PNGs the build rendered from the SVG file svg, by side.
std::map<int, QString> pngsBySide(const QString &svg)
{
    std::map<int, QString> pngs;
    if (!svg.endsWith(QLatin1String(".svg")))
        return pngs;
    const QString stem = svg.chopped(4);
    const int slash = stem.lastIndexOf(u'/');
    const QString prefix = stem.mid(slash + 1) + u'-';
    const QDir folder(stem.left(slash + 1));
    for (const QString &name : folder.entryList({prefix + QStringLiteral("*.png")}, QDir::Files)) {
        bool ok = false;
        const int side = name.sliced(prefix.size()).chopped(4).toInt(&ok);
        if (ok && side > 0)
            pngs.emplace(side, folder.filePath(name));
    }
    return pngs;
}

} // namespace
#endif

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

#ifdef QUORBEL_SVG_RENDERER

void SvgIcon::DeleteRenderer::operator()(QSvgRenderer *renderer) const
{
    delete renderer;
}

// Whether there is a picture at all, answered without parsing the file.
bool SvgIcon::isNull()
{
    return m_renderer ? !m_renderer->isValid() : !QFile::exists(m_path);
}

QSvgRenderer &SvgIcon::renderer()
{
    if (!m_renderer)
        m_renderer.reset(new QSvgRenderer(m_path));
    return *m_renderer;
}

#else

// Never called: without the SVG module no renderer is ever made.
void SvgIcon::DeleteRenderer::operator()(QSvgRenderer *) const
{
}

bool SvgIcon::isNull()
{
    return pngsBySide(m_path).empty();
}

#endif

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
#ifdef QUORBEL_SVG_RENDERER
    if (!renderer().isValid())
        return {};
    QSize actual = renderer().defaultSize();
#else
    // The drawings are square, as their PNGs are.
    const std::map<int, QString> pngs = pngsBySide(m_path);
    if (pngs.empty())
        return {};
    QSize actual(pngs.begin()->first, pngs.begin()->first);
#endif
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
#ifdef QUORBEL_SVG_RENDERER
    QPixmap drawn(actual);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer().render(&painter);
    painter.end();
    return drawn;
#else
    // The nearest PNG at least as large, else the largest there is.
    const std::map<int, QString> pngs = pngsBySide(m_path);
    const int side = qMax(actual.width(), actual.height());
    auto nearest = pngs.lower_bound(side);
    if (nearest == pngs.end())
        nearest = std::prev(pngs.end());
    return readPng(nearest->second)
            .scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
#endif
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
