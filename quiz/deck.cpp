// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deck.h"

#include "catalogue/countries.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace Quiz {

namespace {

// Deck rows whose countries are offered as the wrong flags of question r:
// questions in the first half look forward in the deck, the rest look back.
std::array<int, OptionsPerQuestion - 1> badLines(int r)
{
    const int direction = r < 100 ? 1 : -1;
    return {r + direction * 20, r + direction * 25, r + direction * 30};
}

// Slot of each flag for a draw d: the right flag, then the options at
// distances 20, 25 and 30. It is the d = 0 arrangement with the right flag
// swapped with whatever stood in slot d.
constexpr std::array<std::array<int, OptionsPerQuestion>, OptionsPerQuestion> SlotsByDraw = {{
    {0, 1, 2, 3},
    {1, 0, 2, 3},
    {2, 1, 0, 3},
    {3, 1, 2, 0},
}};

int number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    return value;
}

} // namespace

Deck::Deck()
    : m_sg1(SG1Columns, TableRows)
    , m_sg2(SG2Columns, TableRows)
{
}

std::mt19937 Deck::clockSeededGenerator()
{
    static std::atomic<std::uint32_t> calls{0};
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(now),
                          static_cast<std::uint32_t>(now >> 32),
                          calls.fetch_add(1)};
    return std::mt19937(seed);
}

void Deck::deal()
{
    std::mt19937 generator = clockSeededGenerator();
    deal(generator);
}

void Deck::deal(std::mt19937 &generator)
{
    Baralhar(Catalogue::CountryCount, generator);
    PreencherBaralho();
    GerarPerguntas(generator);
}

void Deck::Baralhar(int n, std::mt19937 &generator)
{
    // Draw the countries one by one from a pool of deck rows: the i-th row
    // taken is where country i goes, so Ordem is the inverse of the draw.
    std::vector<std::int32_t> countryOnRow(static_cast<std::size_t>(n), 0);
    std::vector<std::int32_t> pile(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v)
        pile[static_cast<std::size_t>(v)] = v;

    for (int i = 0; i < n; ++i) {
        std::uniform_int_distribution<std::size_t> slotPos(0, pile.size() - 1);
        const auto p = pile.begin() + static_cast<std::ptrdiff_t>(slotPos(generator));
        countryOnRow[static_cast<std::size_t>(*p)] = i;
        pile.erase(p);
    }
    m_order = std::move(countryOnRow);
}

void Deck::PreencherBaralho()
{
    m_sg1.clear();
    for (int line = 0; line < Catalogue::CountryCount; ++line) {
        const int k = m_order.at(static_cast<std::size_t>(line));
        m_sg1.setCell(0, line, Catalogue::countryName(k));
        m_sg1.setCell(1, line, QString::number(k));
    }
}

void Deck::GerarPerguntas(std::mt19937 &generator)
{
    m_sg2.clear();
    std::uniform_int_distribution<int> draw(0, OptionsPerQuestion - 1);
    for (int r = 0; r < Catalogue::CountryCount; ++r) {
        const int d = draw(generator);
        const auto wrongAnswers = badLines(r);
        const std::array<int, OptionsPerQuestion> lines = {r, wrongAnswers[0], wrongAnswers[1], wrongAnswers[2]};

        m_sg2.setCell(0, r, m_sg1.cell(0, r));
        m_sg2.setCell(1, r, m_sg1.cell(1, r));
        for (std::size_t i = 0; i < lines.size(); ++i)
            m_sg2.setCell(3 + SlotsByDraw[static_cast<std::size_t>(d)][i], r,
                          m_sg1.cell(1, lines[i]));
        m_sg2.setCell(7, r, QString::number(d));
    }
}

Question Deck::question(int r) const
{
    Question q;
    for (int slot = 0; slot < OptionsPerQuestion; ++slot)
        q.options[static_cast<std::size_t>(slot)] = number(m_sg2.cell(3 + slot, r));
    q.rightSlot = number(m_sg2.cell(7, r));
    q.countryName = m_sg2.cell(0, r);
    return q;
}

} // namespace Quiz
