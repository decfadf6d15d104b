// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace Catalogue {

// Every country the game knows. The index into the table (0..196) is the one
// key for a country everywhere: row k's name and flag picture k belong
// together.
inline constexpr int CountryCount = 197;

// One row of the country table.
struct Country
{
    const char *name;     // European Portuguese, UTF-8, exactly as the player sees it
    const char *flagCode; // lower-case ISO 3166 code of the flag drawn for it
    // What the flag shows, in a few European-Portuguese words, for players
    // who cannot see it; it names no country, people or place.
    const char *description;
};

// The country table, in the order of countries.tsv (name, flag code and
// description by row), which the build writes
// into this array (and scripts/make-flags reads to draw the flags). The order
// is close to alphabetical but not quite: never sort it, sort a copy where a
// sorted view is wanted.
extern const std::array<Country, CountryCount> Paises;

// Name of country k (0 <= k < CountryCount) as a QString.
QString countryName(int k);
// What flag k shows, in words, as a QString.
QString flagDescription(int k);

} // namespace Catalogue
