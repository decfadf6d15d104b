// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace WindowKit {

// Applies the named visual style to the whole application. A name the program
// does not know is reported in an error box, and the default look stays.
bool applyStyle(const QString &name);

} // namespace WindowKit
