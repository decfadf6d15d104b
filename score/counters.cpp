// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "counters.h"

#include "score/wrap32.h"

namespace Score {

void Counters::record(bool right)
{
    // Run and total counters move together: each click adds one answer to both, and a right click
    // also adds one right answer to both.
    m_totalAnswers = add32(m_totalAnswers, 1);
    m_runAnswers = add32(m_runAnswers, 1);
    if (right) {
        m_totalRight = add32(m_totalRight, 1);
        m_runRight = add32(m_runRight, 1);
    }
}

void Counters::resetRun()
{
    m_runAnswers = 0;
    m_runRight = 0;
}

void Counters::setTotals(qint32 answers, qint32 rightAnswers)
{
    // Replaces the totals outright and leaves the run counters as they are.
    m_totalAnswers = answers;
    m_totalRight = rightAnswers;
}

QString Counters::runText() const
{
    // 3 right out of 5 answers gives "Jogo: 3 / 5".
    return QStringLiteral("Jogo: %1 / %2").arg(m_runRight).arg(m_runAnswers);
}

QString Counters::totalText() const
{
    return QStringLiteral("Total: %1 / %2").arg(m_totalRight).arg(m_totalAnswers);
}

} // namespace Score
