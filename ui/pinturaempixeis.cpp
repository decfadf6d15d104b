// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pinturaempixeis.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

PinturaEmPixeis::PinturaEmPixeis(QPainter &painter)
    : m_painter(painter)
    , m_paraDispositivo(painter.deviceTransform())
{
    m_painter.save();
    m_painter.setWorldTransform(m_paraDispositivo.inverted(), true);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

PinturaEmPixeis::~PinturaEmPixeis()
{
    m_painter.restore();
}

QRect PinturaEmPixeis::mapear(const QRectF &logico) const
{
    const QRectF r = m_paraDispositivo.mapRect(logico);
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

int PinturaEmPixeis::linha() const
{
    // The scale, from the length of a logical unit on the device; the small
    // allowance keeps 2 from reading as 1.9999.
    const qreal escala = std::hypot(m_paraDispositivo.m11(), m_paraDispositivo.m12());
    return std::max(1, int(std::floor(escala + 1e-6)));
}

void PinturaEmPixeis::desenhar(const QRectF &logico, const QImage &imagem)
{
    const QRect alvo = mapear(logico);
    if (imagem.isNull() || alvo.isEmpty())
        return;
    if (imagem.size() == alvo.size()) {
        m_painter.drawImage(alvo, imagem, imagem.rect());
        return;
    }
    // Reduced smoothly, every source pixel averaged in: diagonals stay clean,
    // where dropping every fourth row and column would stair-step them.
    const QImage escalada =
        imagem.scaled(alvo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_painter.drawImage(alvo, escalada, escalada.rect());
}
