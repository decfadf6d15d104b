// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace Quiz {

// A fixed grid of text cells addressed by (column, row), the way the deck and
// the question table keep their data: numbers are stored as decimal text.
class TextTable
{
public:
    TextTable(int columns, int rows);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    // Out-of-range addresses throw std::out_of_range.
    const QString &cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // Empties every cell, column by column.
    void clear();

private:
    std::size_t index(int column, int row) const;

    int m_columns;
    int m_rows;
    std::vector<QString> m_cells;
};

} // namespace Quiz
