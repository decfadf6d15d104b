// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal delivered on the event
// loop, so a logout, a shutdown or Ctrl+C ends the game cleanly instead of
// killing it with the run's answers unsaved.
class SinaisDeTerminar : public QObject
{
    Q_OBJECT

public:
    explicit SinaisDeTerminar(QObject *parent = nullptr);
    ~SinaisDeTerminar() override;

Q_SIGNALS:
    void recebido(int sinal);

private:
    void ler();

    QSocketNotifier *m_notificador = nullptr;
};
