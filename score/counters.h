// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace Score {

// The four answer counters of the game and the two status-bar texts built
// from them. Counters are 32-bit and wrap: 2147483647 + 1 is -2147483648.
class Counters
{
public:
    // The counting step of one click on a flag: every click is an answer,
    // and a right one is a correct answer too.
    void record(bool right);

    // Starts the run counters over; the totals are left alone.
    void resetRun();

    // The all-time totals, as loaded from or written to the store.
    void setTotals(qint32 answers, qint32 rightAnswers);

    qint32 RespostasSessao() const { return m_runAnswers; }
    qint32 CertasSessao() const { return m_runRight; }
    qint32 RespostasTotal() const { return m_totalAnswers; }
    qint32 CertasTotal() const { return m_totalRight; }

    // "Jogo: c / a" and "Total: c / a", correct count first.
    QString runText() const;
    QString totalText() const;

private:
    qint32 m_runAnswers = 0;
    qint32 m_runRight = 0;
    qint32 m_totalAnswers = 0;
    qint32 m_totalRight = 0;
};

} // namespace Score
