// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Ui {

// The windows are laid out for Tahoma. Where it is not installed, DejaVu Sans
// Condensed, close to it in shape and width, stands in: it keeps the longest
// country name on one line at the question's size.
void carregarFontes();

} // namespace Ui
