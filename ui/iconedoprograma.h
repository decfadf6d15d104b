// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QIconEngine>

#include <memory>

// The program's icon on its windows. The window system asks for it once per
// window, at 16, 32, 64 and 128 pixels (twice that on a dense screen); those
// sizes are PNGs rendered from the icon's SVG when the program is built, with
// the same renderer, so they are decoded rather than drawn and are not kept
// afterwards. Any other size or mode is IconeSvg's.
class IconeDoPrograma : public QIconEngine
{
public:
    static QIcon icone();

    IconeDoPrograma();
    ~IconeDoPrograma() override;

    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;

private:
    QIconEngine &desenho();

    std::unique_ptr<QIconEngine> m_desenho; // the SVG, for every other size
};
