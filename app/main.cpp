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
#ifdef Q_OS_WIN
    // Letters drawn by FreeType, as on Linux, with the same weights at every
    // scale (GDI's engine draws Tahoma Bold as the regular face under Wine).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    choosePlatform(argc, argv);
    Application app(argc, argv);
    integrateWithDesktop();

    Program program;
    program.show();
    app.exec();
    return 0;
}
