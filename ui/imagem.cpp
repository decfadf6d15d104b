// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagem.h"

#include "ui/pinturaempixeis.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

Imagem::Imagem(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // The widget never takes keyboard focus; keys reach it only through clicar.
    setFocusPolicy(Qt::NoFocus);
}

void Imagem::setImagem(const QImage &imagem)
{
    m_imagem = imagem;
    // A null image leaves the size as it was. deviceIndependentSize divides by the image's ratio,
    // so a 200x120 image at ratio 2 gives a 100x60 widget.
    if (!m_imagem.isNull())
        resize(m_imagem.deviceIndependentSize().toSize());
    // The widget is opaque only when a picture covers it; with none, Qt still paints the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_imagem.isNull());
    update();
}

void Imagem::setEscolhida(bool escolhida)
{
    // An unchanged value sends no event.
    if (escolhida == m_escolhida)
        return;
    m_escolhida = escolhida;
    QAccessible::State mudou;
    // A set flag in this State marks which state changed, not its new value; the screen reader
    // then reads the value.
    mudou.checked = true;
    QAccessibleStateChangeEvent evento(this, mudou);
    QAccessible::updateAccessibility(&evento);
}

void Imagem::clicar()
{
    if (isVisible() && isEnabled())
        Q_EMIT clicked();
}

void Imagem::paintEvent(QPaintEvent *)
{
    if (m_imagem.isNull())
        return;
    QPainter painter(this);
    // When the image's pixels match the widget's device rect, it is drawn unscaled.
    PinturaEmPixeis(painter).desenhar(rect(), m_imagem);
}

void Imagem::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears the flag, so it cancels a pending left click.
    m_premido = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the picture.
void Imagem::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget, or of another button, emits nothing.
    const bool clique = m_premido && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_premido = false;
    if (clique)
        Q_EMIT clicked();
}
