// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <optional>

namespace Catalogue {

// The 197 flag pictures, 120 × 80 each: picture k is the flag of country k of
// the country table. The artwork is built into the program as one strip (and a
// twice-as-large strip for dense screens), decoded the first time a picture is
// asked for.
class FlagImageList
{
public:
    static constexpr int Width = 120;
    static constexpr int Height = 80;

    // devicePixelRatio > 1 hands out the @2x artwork (240 × 160 pixels with
    // ratio 2 set, whatever ratio above 1 was asked), so pictures stay
    // 120 × 80 logical pixels and sharp on dense screens.
    explicit FlagImageList(qreal devicePixelRatio = 1.0);

    int count() const;
    qreal devicePixelRatio() const { return m_devicePixelRatio; }

    // For 0 <= k < count(): makes picture a copy of flag k (logical size
    // 120 × 80) and returns true. Otherwise leaves picture untouched and
    // returns false.
    bool GetBitmap(int k, QImage &picture) const;

private:
    const QImage &strip() const;

    qreal m_devicePixelRatio;
    mutable std::optional<QImage> m_strip;
};

} // namespace Catalogue
