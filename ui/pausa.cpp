// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pausa.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

bool eEntradaDoJogador(QEvent::Type tipo)
{
    // These are the mouse, key, shortcut, wheel, menu and touch events the pause swallows.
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

} // namespace

// As a child of the window, the pause is destroyed with it.
Pausa::Pausa(QWidget *janela)
    : QObject(janela)
    , m_janela(janela)
{
}

void Pausa::esperar(int ms)
{
    m_fechoPedido = false;
    // The filter sits on the application, so it sees events for every object, not only the window.
    qApp->installEventFilter(this);
    // repaint draws at once, before the loop starts, so the answer's feedback is on screen during
    // the pause.
    m_janela->repaint();

    QEventLoop ciclo;
    // The timer is tied to the loop, and ms 0 ends it on the next pass.
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();

    // The filter is removed first so the delayed close is not caught again.
    qApp->removeEventFilter(this);
    if (m_fechoPedido)
        QMetaObject::invokeMethod(m_janela, [janela = m_janela] { janela->close(); }, Qt::QueuedConnection);
}

bool Pausa::eventFilter(QObject *watched, QEvent *event)
{
    if (eEntradaDoJogador(event->type()))
        return true;
    // Only a close of this window is refused and remembered; other windows close normally.
    if (event->type() == QEvent::Close && watched == m_janela) {
        m_fechoPedido = true;
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
