// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace Score {

// The counters are 32-bit and wrap as two's complement does: 2147483647 + 1
// is -2147483648. The sums are done on the unsigned values, where wrapping is
// defined, and the conversion back is modular in C++20.
inline qint32 add32(qint32 a, qint32 b)
{
    return static_cast<qint32>(static_cast<quint32>(a) + static_cast<quint32>(b));
}

inline qint32 subtract32(qint32 a, qint32 b)
{
    return static_cast<qint32>(static_cast<quint32>(a) - static_cast<quint32>(b));
}

} // namespace Score
