// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebox.h"

#include "look/devicepixelpainter.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, never by a click; the focus is for screen readers and
    // draws nothing.
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (!m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull());
    update();
}

void PictureBox::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void PictureBox::click()
{
    if (isVisible() && isEnabled())
        Q_EMIT clicked();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    Look::DevicePixelPainter(painter).drawImage(rect(), m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the picture.
void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool handler = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (handler)
        Q_EMIT clicked();
}
