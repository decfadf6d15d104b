// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace Score {

// A failed operation on the totals store. what() is the exact text the player
// is shown, e.g. "Failed to get data for 'TotalRespostas'".
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Score
