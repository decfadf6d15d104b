// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the totals store keeps and says, whichever system holds it (the
// settings file on Linux, the registry on Windows): the names of the two
// values and the texts of its errors. For the store's own implementation
// files only.

#include "score/counters.h"
#include "score/storeerror.h"
#include "score/wrap32.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

namespace Score::StoreValues {

inline constexpr char Organization[] = "Quorbel";
inline constexpr char Application[] = "Quorbel Bandeiras";
inline constexpr char AnswersValue[] = "TotalRespostas";
inline constexpr char RightValue[] = "TotalRespostasCertas";

enum class Failure { NoFailure, Missing, WrongType };

// One value as read from the store.
struct Reading
{
    qint32 value = 0;
    Failure failure = Failure::Missing;

    bool isRead() const { return failure == Failure::NoFailure; }
};

inline StoreError readFailure(Failure failure, const char *name)
{
    const QString pattern = failure == Failure::WrongType
            ? QStringLiteral("Invalid data type for '%1'")
            : QStringLiteral("Failed to get data for '%1'");
    return StoreError(pattern.arg(QLatin1StringView(name)).toStdString());
}

inline StoreError writeFailure()
{
    return StoreError(
        QStringLiteral("Failed to set data for '%1'").arg(QLatin1StringView(AnswersValue)).toStdString());
}

// The totals a run starts from, as loaded: every right answer is an answer,
// so a count of answers that cannot be read starts from the right answers
// that were, and the pair saved at exit can never have more right answers
// than answers. Unreadable values start at what they stand in for; the caller
// throws firstFailure() once it has taken these.
struct Loaded
{
    qint32 answers;
    qint32 rightAnswers;
};

inline Loaded loaded(const Reading &answers, const Reading &rightAnswers)
{
    return {answers.isRead() ? answers.value : rightAnswers.value, rightAnswers.value};
}

// Throws the error of the first value that could not be read, if any.
inline void throwFirstFailure(const Reading &answers, const Reading &rightAnswers)
{
    if (!answers.isRead())
        throw readFailure(answers.failure, AnswersValue);
    if (!rightAnswers.isRead())
        throw readFailure(rightAnswers.failure, RightValue);
}

// A run that counted nothing since its last load or save writes nothing,
// whatever the store holds: a value this copy cannot read may still be the
// player's, in a form it does not know.
inline bool countedNothingSince(const Counters &counters, qint32 baseAnswers, qint32 baseRight)
{
    return counters.RespostasTotal() == baseAnswers && counters.CertasTotal() == baseRight;
}

// What a save writes for one value: what the store holds now (another copy
// may have saved since this run loaded) plus this run's answers since
// `base`; a value that cannot be read now is replaced by this run's own
// total.
inline qint32 merged(const Reading &stored, qint32 runTotal, qint32 base)
{
    return stored.isRead() ? add32(stored.value, subtract32(runTotal, base)) : runTotal;
}

} // namespace Score::StoreValues
