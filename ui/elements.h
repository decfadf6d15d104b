// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

#include <type_traits>

class QToolButton;
class QWidget;

// The pieces the main window is built from, and what counts as the player's
// input to it.
namespace WindowKit {

// A flat button showing a 32 × 32 glyph; its hint is kept as its accessible
// name and never shown. Like every element of the main window, it never takes
// the focus.
QToolButton *flatButton(QWidget *parent, const QString &name, const QString &hint,
                        const QString &glyph);

// A panel with a raised bevel; T is QFrame, or QLabel for one with a caption.
template<typename T>
T *raisedPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new T(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    if constexpr (std::is_same_v<T, QLabel>)
        panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// What the player does to a window with mouse, keys or touch.
bool isPlayerInput(QEvent::Type kind);

} // namespace WindowKit
