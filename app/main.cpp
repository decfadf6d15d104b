// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quorbel Bandeiras: a flag quiz. Takes no arguments; always exits with 0.

#include "app/application.h"
#include "app/desktop.h"
#include "app/program.h"
#include "ui/texts.h"

int main(int argc, char *argv[])
{
    Application::setOrganizationName(QStringLiteral("Quorbel"));
    Application::setApplicationName(Texts::ApplicationTitle);
    choosePlatform(argc, argv);
    Application app(argc, argv);
    integrateWithDesktop();

    Program program;
    program.show();
    app.exec();
    return 0;
}
