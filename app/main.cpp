// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quorbel Bandeiras: a flag quiz. Takes no arguments; always exits with 0.

#include "app/aplicacao.h"
#include "app/desktop.h"
#include "app/programa.h"
#include "ui/textos.h"

int main(int argc, char *argv[])
{
    Aplicacao::setOrganizationName(QStringLiteral("Quorbel"));
    Aplicacao::setApplicationName(Textos::TituloAplicacao);
    Aplicacao app(argc, argv);
    integrarNoDesktop();

    Programa programa;
    programa.mostrar();
    app.exec();
    return 0;
}
