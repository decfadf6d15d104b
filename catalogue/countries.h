// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace Catalogue {

// Every country the game knows. The index into these tables (0..196) is the one
// key for a country everywhere: name k and flag picture k belong together.
inline constexpr int CountryCount = 197;

// Country names in European Portuguese, UTF-8, exactly as the player sees them.
extern const std::array<const char *, CountryCount> Paises;

// Lower-case ISO 3166 code of the flag drawn for entry k.
extern const std::array<const char *, CountryCount> FlagCodes;

// Name of country k (0 <= k < CountryCount) as a QString.
QString countryName(int k);

} // namespace Catalogue
