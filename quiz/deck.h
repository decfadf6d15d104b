// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/texttable.h"

#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Quiz {

// How many flags a question offers: the right one and three wrong ones.
inline constexpr int OptionsPerQuestion = 4;

// One question of a game, read back from a row of the question table.
struct Question
{
    QString countryName;                // name of the country asked
    std::array<int, OptionsPerQuestion> options{}; // country index shown in each slot
    int rightSlot = 0;        // slot holding the asked country's own flag
};

// The deck and the question table of one game. A deal puts every country on a
// deck row in random order (SG1) and builds a ready-made question with three
// wrong options for every row (SG2).
class Deck
{
public:
    static constexpr int TableRows = 500;
    static constexpr int SG1Columns = 2;
    static constexpr int SG2Columns = 9;

    Deck();

    // A fresh deal from a generator seeded anew from the clock: every deal is
    // independent of the ones before it, in this run and in earlier runs.
    void deal();
    // The same deal from a caller's generator, so a seed fixes the outcome.
    void deal(std::mt19937 &generator);

    // The three steps of a deal; deal() runs them in this order.
    void Baralhar(int n, std::mt19937 &generator);
    void PreencherBaralho();
    void GerarPerguntas(std::mt19937 &generator);

    // Question r of the current deal (columns 0 and 3..7 of SG2 row r).
    // Throws std::invalid_argument when the row holds no question.
    Question question(int r) const;

    const std::vector<std::int32_t> &Ordem() const { return m_order; }
    const TextTable &SG1() const { return m_sg1; }
    const TextTable &SG2() const { return m_sg2; }
    TextTable &SG1() { return m_sg1; }
    TextTable &SG2() { return m_sg2; }

    // A generator seeded from the high-resolution clock; two calls never
    // share a seed, however close together they come.
    static std::mt19937 clockSeededGenerator();

private:
    std::vector<std::int32_t> m_order;
    TextTable m_sg1;
    TextTable m_sg2;
};

} // namespace Quiz
