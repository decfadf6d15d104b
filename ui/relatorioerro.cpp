// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "relatorioerro.h"

#include "ui/textos.h"

#include <QMessageBox>

namespace Ui {

QString textoDoErro(const QString &mensagem)
{
    if (!mensagem.isEmpty() && mensagem.back() > QLatin1Char('.'))
        return mensagem + QLatin1Char('.');
    return mensagem;
}

void mostrarErro(QWidget *parent, const QString &mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, Textos::TituloAplicacao, textoDoErro(mensagem),
                      QMessageBox::Ok, parent);
    caixa.exec();
}

} // namespace Ui
