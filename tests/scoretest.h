// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the score suites share: answers given as the player clicks them, and
// the errors the totals store reports, caught as the window would meet them.

#include "score/counters.h"
#include "score/storeerror.h"

#include <QString>

inline const QString ReadAnswersFailure = QStringLiteral("Failed to get data for 'TotalRespostas'");
inline const QString WriteFailure = QStringLiteral("Failed to set data for 'TotalRespostas'");

// Answers as the player clicks them: 'C' a right flag, 'E' a wrong one.
inline void answer(Score::Counters &counters, const QString &answers)
{
    for (const QChar r : answers)
        counters.record(r == u'C');
}

// The text of the StoreError that `step` throws, or "(no error)".
template <typename Step>
QString errorOf(Step step)
{
    try {
        step();
    } catch (const Score::StoreError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("(no error)");
}
