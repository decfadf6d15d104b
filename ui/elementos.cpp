// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elementos.h"

#include "ui/iconesvg.h"

#include <QToolButton>

namespace Ui {

QToolButton *botaoPlano(QWidget *parent, const QString &nome, const QString &dica,
                        const QString &glifo)
{
    // As a child of parent, the button is deleted along with it.
    auto *botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setAccessibleName(dica);
    botao->setAutoRaise(true);
    // Without the focus it still answers clicks, while keys stay with the widget that already had
    // them.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setIcon(IconeSvg::icone(glifo));
    botao->setIconSize(QSize(32, 32));
    return botao;
}

bool eEntradaDoJogador(QEvent::Type tipo)
{
    // Mouse moves, hover, focus and paint events fall to default and give false, so pointing at a
    // window without pressing anything is not input.
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace Ui
