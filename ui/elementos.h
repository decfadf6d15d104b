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
namespace Ui {

// A flat button showing a 32 × 32 glyph; its hint is kept as its accessible
// name and never shown. Like every element of the main window, it never takes
// the focus.
QToolButton *botaoPlano(QWidget *parent, const QString &nome, const QString &dica,
                        const QString &glifo);

// A panel with a raised bevel; T is QFrame, or QLabel for one with a caption.
template<typename T>
T *painelElevado(QWidget *parent, const QString &nome, const QRect &geometria)
{
    auto *painel = new T(parent);
    painel->setObjectName(nome);
    painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    painel->setGeometry(geometria);
    if constexpr (std::is_same_v<T, QLabel>)
        painel->setAlignment(Qt::AlignCenter);
    return painel;
}

// What the player does to a window with mouse, keys or touch.
bool eEntradaDoJogador(QEvent::Type tipo);

} // namespace Ui
