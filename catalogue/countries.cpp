// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countries.h"

namespace Catalogue {

QString countryName(int k)
{
    return QString::fromUtf8(Paises.at(static_cast<std::size_t>(k)).name);
}

QString flagDescription(int k)
{
    return QString::fromUtf8(Paises.at(static_cast<std::size_t>(k)).description);
}

} // namespace Catalogue
