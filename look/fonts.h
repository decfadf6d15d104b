// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;
class QString;

namespace Look {

// The windows are laid out for Tahoma. Where it is not installed, DejaVu Sans
// Condensed, close to it in shape and width, stands in: it keeps the longest
// country name on one line at the question's size.
void loadFonts();

// The family the windows ask for where they want Tahoma: Tahoma where it is
// installed, else its stand-in by its own name, so that each new font size
// is found at once instead of after a search for a family that is not there.
// Tahoma until loadFonts has looked.
QString tahomaFamily();

// The windows' font, Tahoma or its stand-in, at a pixel size.
QFont tahoma(int pixelSize, bool bold = false);

} // namespace Look
