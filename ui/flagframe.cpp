// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flagframe.h"

#include "look/devicepixelpainter.h"

#include <QPainter>

FlagFrame::FlagFrame(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlagFrame::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

// Drawn in the screen's pixels: the outline lies on the outermost pixels the
// frame owns at any scale, whole on all four sides, with nothing of the fill
// outside it.
void FlagFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Look::DevicePixelPainter devicePixels(painter);
    const QRect area = devicePixels.map(rect());
    const int line = devicePixels.lineWidth();
    painter.fillRect(area, Qt::black);
    painter.fillRect(area.adjusted(line, line, -line, -line), m_color);
}
