// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/baralho.h"
#include "score/placar.h"

#include <functional>
#include <random>

namespace Quiz {

// The rules of a game of twenty questions: which question is open, which slot
// holds the right flag, what the player chose, and the answer counters. The
// main window shows what this says and forwards the player's clicks to it.
class Jogo
{
public:
    static constexpr int PerguntasPorJogo = 20;

    // Hands out a freshly seeded generator for every deal.
    using FonteAleatoria = std::function<std::mt19937()>;

    explicit Jogo(FonteAleatoria fonte = &Baralho::geradorDoRelogio);

    // Back to the first question of a fresh deal and question table.
    void Reiniciar();

    // Opens question Pergunta(): nothing chosen yet; returns what to show.
    Questao mostrarPergunta();

    // The player clicked slot 0..3: counted at once, right or wrong.
    // Returns whether that slot holds the right flag.
    bool escolher(int slot);

    // After the feedback of a confirmed answer: move to the next question.
    void avancar() { ++m_pergunta; }

    // True once the twentieth answer has been confirmed.
    bool terminou() const { return m_pergunta >= PerguntasPorJogo; }

    int Pergunta() const { return m_pergunta; }
    int PosicaoCerta() const { return m_posicaoCerta; }
    bool Respondeu() const { return m_respondeu; }
    bool Acertou() const { return m_acertou; }

    const Baralho &baralho() const { return m_baralho; }
    Score::Placar &placar() { return m_placar; }
    const Score::Placar &placar() const { return m_placar; }

private:
    FonteAleatoria m_fonte;
    Baralho m_baralho;
    Score::Placar m_placar;
    int m_pergunta = 0;
    int m_posicaoCerta = 0;
    bool m_respondeu = false;
    bool m_acertou = false;
};

} // namespace Quiz
