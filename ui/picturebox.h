// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A flag picture the player can click: shown unscaled at its own size, with a
// pointing hand over it. It takes the focus by Tab only and draws no mark of it.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    // Keeps its own copy and takes the picture's size, keeping its top-left.
    void setPicture(const QImage &picture);

    // Whether this is the flag the player chose last; screen readers read it
    // as the option's checked state.
    bool chosen() const { return m_chosen; }
    void setChosen(bool chosen);

    // A click as the mouse gives it, for keys and screen readers. A picture
    // that is not on screen cannot be clicked.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
    bool m_chosen = false;
};
