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

// One question of a game, read back from a row of the question table.
struct Questao
{
    QString pais;                // name of the country asked
    std::array<int, 4> opcoes{}; // country index shown in slots 0..3
    int posicaoCerta = 0;        // slot holding the asked country's own flag
};

// The deck and the question table of one game. A deal puts every country on a
// deck row in random order (SG1) and builds a ready-made question with three
// wrong options for every row (SG2).
class Baralho
{
public:
    static constexpr int LinhasTabela = 500;
    static constexpr int ColunasSG1 = 2;
    static constexpr int ColunasSG2 = 9;

    Baralho();

    // A fresh deal from a generator seeded anew from the clock: every deal is
    // independent of the ones before it, in this run and in earlier runs.
    void dar();
    // The same deal from a caller's generator, so a seed fixes the outcome.
    void dar(std::mt19937 &gerador);

    // The three steps of a deal; dar() runs them in this order.
    void Baralhar(int n, std::mt19937 &gerador);
    void PreencherBaralho();
    void GerarPerguntas(std::mt19937 &gerador);

    // Question r of the current deal (columns 0 and 3..7 of SG2 row r).
    // Throws std::invalid_argument when the row holds no question.
    Questao questao(int r) const;

    const std::vector<std::int32_t> &Ordem() const { return m_ordem; }
    const TextTable &SG1() const { return m_sg1; }
    const TextTable &SG2() const { return m_sg2; }
    TextTable &SG1() { return m_sg1; }
    TextTable &SG2() { return m_sg2; }

    // A generator seeded from the high-resolution clock; two calls never
    // share a seed, however close together they come.
    static std::mt19937 geradorDoRelogio();

private:
    std::vector<std::int32_t> m_ordem;
    TextTable m_sg1;
    TextTable m_sg2;
};

} // namespace Quiz
