// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "ui/errorreport.h"

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // The whole exception goes to the error report, not just its text.
        WindowKit::showError(error);
    }
    // Reached only after a caught exception: the event counts as unhandled and the loop moves on.
    return false;
}
