// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object. Handlers catch the errors they meet and report them
// themselves; this is only the last net, for an error a handler lets escape by
// mistake: it is shown in the error report and the program goes on with the
// next event, instead of unwinding through Qt's event loop.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
