// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace Catalogue {

// The rows of the flag list window: every country of the table, sorted once by
// its name cell, and the search that narrows them. A narrowing step records the
// rows it took out, so shortening the search text puts them back without
// looking at any row again.
class FlagList
{
public:
    // All CountryCount countries, sorted by name cell as UTF-16 code units.
    FlagList();

    // Rows now in the list, in sort order.
    int count() const { return int(m_rows.size()); }
    // Country index (0..196) of row r of the list; it picks both name and flag.
    int country(int row) const { return m_rows.at(std::size_t(row)).country; }
    // The text of row r's name cell: two spaces, then the country's name.
    QString nameCell(int row) const { return m_rows.at(std::size_t(row)).cell; }

    // Applies the search box's new text: narrows by one step when it grew by
    // one character at its end, undoes the newest step when it lost its last
    // character, undoes everything when it is empty, and otherwise starts
    // again from the whole list.
    void narrowDown(const QString &text);

    // The text last applied, and how many steps are stacked.
    QString appliedText() const { return m_applied; }
    int steps() const { return int(m_stack.size()); }
    // Rows compared against the text by the last narrowDown (0 for an undo).
    int examined() const { return m_examined; }

    // The rule of every narrowing step: true when nameCell, trimmed of spaces
    // and control characters at both ends, contains text, both upper-cased.
    static bool matches(const QString &nameCell, const QString &text);

private:
    struct Row
    {
        int country;
        QString cell;
    };
    struct Taken
    {
        int position; // among the rows in the list when the step was made
        Row row;
    };
    using Step = std::vector<Taken>;

    static QString searchKey(const QString &cell);
    void makeStep(const QString &text);
    void undoStep();
    void undoAll();

    std::vector<Row> m_rows;
    std::vector<Step> m_stack;
    QString m_applied;
    int m_examined = 0;
};

} // namespace Catalogue
