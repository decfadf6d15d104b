// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the totals store keeps and says, whichever system holds it (the
// settings file on Linux, the registry on Windows): the names of the two
// values and the texts of its errors. For the store's own implementation
// files only.

#include "score/storeerror.h"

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

} // namespace Score::StoreValues
