// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estilo.h"

#include "ui/skystyle.h"
#include "ui/textos.h"

#include <QApplication>
#include <QMessageBox>

namespace Ui {

bool aplicarEstilo(const QString &nome)
{
    // A non-null style goes to QApplication, which takes ownership of it and restyles every
    // widget.
    if (QStyle *estilo = SkyStyle::create(nome)) {
        QApplication::setStyle(estilo);
        return true;
    }
    // Otherwise the current style stays, the box blocks until it is closed, and false is returned.
    QMessageBox caixa(QMessageBox::Critical, Textos::TituloAplicacao,
                      QStringLiteral("Style '%1' not found").arg(nome), QMessageBox::Close);
    caixa.exec();
    return false;
}

} // namespace Ui
