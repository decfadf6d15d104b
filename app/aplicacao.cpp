// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aplicacao.h"

#include "ui/relatorioerro.h"

#include <exception>

Aplicacao::Aplicacao(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

// A std::exception escaping any handler is caught here, and its message, read as UTF-8, is shown
// in the error box.
bool Aplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &erro) {
        Ui::mostrarErro(QString::fromUtf8(erro.what()));
    }
    // Reached only after such an error: the event counts as unhandled.
    return false;
}
