// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moldura.h"

#include "ui/pinturaempixeis.h"

#include <QPainter>

Moldura::Moldura(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Moldura::setCor(const QColor &cor)
{
    if (cor == m_cor)
        return;
    m_cor = cor;
    update();
}

// Drawn in the screen's pixels: the outline lies on the outermost pixels the
// frame owns at any scale, whole on all four sides, with nothing of the fill
// outside it.
void Moldura::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const PinturaEmPixeis pixeis(painter);
    const QRect area = pixeis.mapear(rect());
    const int linha = pixeis.linha();
    painter.fillRect(area, Qt::black);
    painter.fillRect(area.adjusted(linha, linha, -linha, -linha), m_cor);
}
