// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "iconedoprograma.h"

#include "ui/iconesvg.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QString Svg = QStringLiteral(":/art/icone.svg");

} // namespace

QIcon IconeDoPrograma::icone()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new IconeDoPrograma);
}

IconeDoPrograma::IconeDoPrograma() = default;

IconeDoPrograma::~IconeDoPrograma() = default;

QIconEngine *IconeDoPrograma::clone() const
{
    // A clone starts without the SVG engine and creates its own on first use.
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
    // The SVG engine is created on first need; its isNull checks only that the file exists.
    if (!m_desenho)
        m_desenho.reset(new IconeSvg(Svg));
    return *m_desenho;
}

QSize IconeDoPrograma::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return desenho().actualSize(size, mode, state);
}

QPixmap IconeDoPrograma::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Only the Normal mode reads a prebuilt PNG. For example, a 32x32 request reads
    // ":/art/icone-32.png" if it exists.
    if (mode == QIcon::Normal) {
        if (const QString png = IconeSvg::png(Svg, size); !png.isEmpty())
            return IconeSvg::lerPng(png);
    }
    // Other modes, non-square sizes and sizes without a PNG go to the SVG engine.
    return desenho().pixmap(size, mode, state);
}

void IconeDoPrograma::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                            QIcon::State state)
{
    QSize size = rect.size();
    // The size is taken in device pixels, so a 16x16 rect at ratio 2 asks for 32x32.
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
