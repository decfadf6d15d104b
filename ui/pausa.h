// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// The one-second feedback pause after an answer is confirmed. The window
// keeps painting, but the player's clicks and keys are dropped, and a request
// to close the window is held back and delivered once the pause is over.
class Pausa : public QObject
{
    Q_OBJECT

public:
    explicit Pausa(QWidget *janela);

    // Paints the window as it now stands, then lets ms milliseconds pass.
    void esperar(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_janela;
    bool m_fechoPedido = false;
};
