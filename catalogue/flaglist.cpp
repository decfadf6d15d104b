// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flaglist.h"

#include "countries.h"

#include <algorithm>

namespace Catalogue {

namespace {

bool isTrimmed(QChar ch)
{
    return ch.isSpace() || ch.category() == QChar::Other_Control;
}

// Code unit by code unit, no locale and no folding: capitals before small
// letters, accented letters after every plain one.
bool codeUnitsLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(),
                                        b.utf16(), b.utf16() + b.size());
}

} // namespace

FlagList::FlagList()
{
    m_rows.reserve(CountryCount);
    for (int k = 0; k < CountryCount; ++k) {
        const QString cell = QStringLiteral("  ") + countryName(k);
        m_rows.push_back({k, cell});
    }
    std::sort(m_rows.begin(), m_rows.end(),
              [](const Row &a, const Row &b) { return codeUnitsLess(a.cell, b.cell); });
}

QString FlagList::searchKey(const QString &cell)
{
    qsizetype first = 0;
    qsizetype last = cell.size();
    while (first < last && isTrimmed(cell.at(first)))
        ++first;
    while (last > first && isTrimmed(cell.at(last - 1)))
        --last;
    return cell.mid(first, last - first).toUpper();
}

bool FlagList::matches(const QString &nameCell, const QString &text)
{
    return searchKey(nameCell).contains(text.toUpper());
}

void FlagList::narrowDown(const QString &text)
{
    m_examined = 0;
    if (text.isEmpty()) {
        undoAll();
    } else if (!m_applied.isEmpty() && text.size() == m_applied.size() + 1
               && text.startsWith(m_applied)) {
        makeStep(text);
    } else if (text.size() + 1 == m_applied.size() && m_applied.startsWith(text)) {
        if (!m_stack.empty())
            undoStep();
    } else {
        undoAll();
        makeStep(text);
    }
    m_applied = text;
}

// Takes out the rows that do not match, but never all of them: when nothing
// matches, the topmost row stays so the list is never empty.
void FlagList::makeStep(const QString &text)
{
    std::vector<bool> out(m_rows.size(), false);
    std::size_t outCount = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!matches(m_rows[i].cell, text)) {
            out[i] = true;
            ++outCount;
        }
    }
    m_examined = int(m_rows.size());
    if (outCount > 0 && outCount == m_rows.size())
        out[0] = false;

    Step step;
    std::vector<Row> kept;
    kept.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (out[i])
            step.push_back({int(i), std::move(m_rows[i])});
        else
            kept.push_back(std::move(m_rows[i]));
    }
    m_rows = std::move(kept);
    m_stack.push_back(std::move(step));
}

// Positions were recorded in ascending order against the longer list, so
// putting the rows back in that order lands each one where it stood.
void FlagList::undoStep()
{
    Step step = std::move(m_stack.back());
    m_stack.pop_back();
    for (Taken &taken : step)
        m_rows.insert(m_rows.begin() + taken.position, std::move(taken.row));
}

void FlagList::undoAll()
{
    while (!m_stack.empty())
        undoStep();
}

} // namespace Catalogue
