// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texttable.h"

#include <stdexcept>

namespace Quiz {

// The product is taken in std::size_t, not int: a 9-column, 500-row table holds 4500 cells, each
// an empty QString at first.
TextTable::TextTable(int columns, int rows)
    : m_columns(columns)
    , m_rows(rows)
    , m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
{
}

const QString &TextTable::cell(int column, int row) const
{
    return m_cells[index(column, row)];
}

void TextTable::setCell(int column, int row, const QString &text)
{
    m_cells[index(column, row)] = text;
}

void TextTable::clear()
{
    for (QString &text : m_cells)
        text.clear();
}

std::size_t TextTable::index(int column, int row) const
{
    // Both bounds are checked before the index is formed, so cell and setCell throw rather than
    // reach past the vector.
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        throw std::out_of_range("text table cell out of range");
    // Row-major order: in a 9-column table, cell (3, 2) sits at 2 * 9 + 3 = 21.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns)
        + static_cast<std::size_t>(column);
}

} // namespace Quiz
