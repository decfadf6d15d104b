// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel black outline: the coloured frame behind
// each flag. It paints itself, so no visual style can change its colour.
class FlagFrame : public QWidget
{
    Q_OBJECT

public:
    explicit FlagFrame(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
