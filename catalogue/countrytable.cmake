# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTABLE=<countries.tsv> -DOUTPUT=<countrytable.cpp> -P countrytable.cmake
# Writes the country table, one row of countries.tsv per country in index
# order (a header line first, then name TAB flag code TAB description), as
# the C++ array Catalogue::Paises.

file(STRINGS "${TABLE}" lines ENCODING UTF-8)
list(POP_FRONT lines header)
if(NOT header STREQUAL "name\tflag\tdescription")
    message(FATAL_ERROR "${TABLE}: the first line must be the header 'name<TAB>flag<TAB>description'")
endif()

set(rows "")
set(k 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^\t\"\\\\]+)\t([a-z][a-z])\t([^\t\"\\\\]+)$")
        message(FATAL_ERROR "${TABLE}: row ${k} is not 'name<TAB>code<TAB>description': '${line}'")
    endif()
    string(APPEND rows "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\",\n     \"${CMAKE_MATCH_3}\"}, // ${k}\n")
    math(EXPR k "${k} + 1")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
// Written by the build from catalogue/countries.tsv: edit that file instead.

#include "catalogue/countries.h"

namespace Catalogue {

static_assert(@k@ == CountryCount, "countries.tsv must have one row per country");

const std::array<Country, CountryCount> Paises = {{
@rows@}};

} // namespace Catalogue
]])
