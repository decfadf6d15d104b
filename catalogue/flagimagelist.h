// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace Catalogue {

// The 197 flag pictures, 120 × 80 each: picture k is the flag of country k of
// the country table. Each picture is built into the program as its own small
// PNG (and a twice-as-large one for dense screens) and decoded only when it is
// fetched, so the set costs no memory beyond the pictures on screen.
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

    // For 0 <= k < count(): makes picture a copy of flag k (logical size
    // 120 × 80) and returns true. Otherwise leaves picture untouched and
    // returns false. Decodes the picture afresh at every call.
    bool GetBitmap(int k, QImage &picture) const;

    // The built-in file that flag k (0 <= k < count()) is decoded from, at
    // this list's scale.
    QString path(int k) const;

private:
    int m_scale; // 1, or 2 for the @2x artwork
};

} // namespace Catalogue
