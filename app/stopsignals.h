// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP, SIGINT and SIGQUIT into a Qt signal delivered on the
// event loop, so a logout, a shutdown or Ctrl+C ends the game cleanly instead of
// killing it with the run's answers unsaved.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void read();

    QSocketNotifier *m_notifier = nullptr;
};
