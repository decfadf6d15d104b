// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/baralho.h"
#include "score/placar.h"

#include <functional>
#include <random>

namespace Quiz {

// The rules of a game of twenty questions: which question is open, which slot
// holds the right flag, what the player chose, when the game ends, and the
// answer counters. The main window shows what this says and forwards the
// player's clicks to it.
//
// A game goes: mostrarPergunta (question open), escolher any number of times
// (each click counted at once), confirmar (the answer is closed: right or
// wrong), avancar (the next question, or the end after the twentieth), and
// back to mostrarPergunta. Reiniciar drops the game at any point and deals anew;
// answers already counted stay counted.
class Jogo
{
public:
    static constexpr int PerguntasPorJogo = 20;

    // Hands out a freshly seeded generator for every deal.
    using FonteAleatoria = std::function<std::mt19937()>;

    // What confirming says about the open question.
    enum class Resposta {
        SemResposta, // nothing chosen yet (or no question open): nothing changed
        Certa,       // the last flag chosen is the right one
        Errada,      // the last flag chosen is a wrong one
    };

    // What comes after a confirmed answer.
    enum class Seguinte {
        Pergunta,  // the next question is ready to be shown
        FimDoJogo, // that was the twentieth: the game is over until Reiniciar
    };

    explicit Jogo(FonteAleatoria fonte = &Baralho::geradorDoRelogio);

    // Back to the first question of a fresh deal and question table.
    void Reiniciar();

    // Opens question Pergunta(): nothing chosen yet; returns what to show.
    // Throws std::logic_error once the game is over (Reiniciar deals anew).
    Questao mostrarPergunta();

    // The player clicked slot 0..3 of the open question: counted at once,
    // right or wrong, and remembered as the choice. Returns false, changing
    // nothing, when no question is open (before the first one is shown, or
    // once its answer has been confirmed). Throws std::out_of_range for a slot
    // outside 0..3.
    bool escolher(int slot);

    // OK: closes the open question when a flag was chosen for it.
    Resposta confirmar();

    // After the feedback of a confirmed answer: moves to the next question.
    // Does nothing, and says Pergunta, unless an answer was just confirmed.
    Seguinte avancar();

    // True once the twentieth answer has been confirmed and moved past.
    bool terminou() const { return m_fase == Fase::Fim; }

    int Pergunta() const { return m_pergunta; }
    int PosicaoCerta() const { return m_posicaoCerta; }
    bool Respondeu() const { return m_respondeu; }
    bool Acertou() const { return m_acertou; }

    const Baralho &baralho() const { return m_baralho; }
    Score::Placar &placar() { return m_placar; }
    const Score::Placar &placar() const { return m_placar; }

private:
    // Fechada: no question open (title screen, or between two questions).
    enum class Fase { Fechada, Aberta, Confirmada, Fim };

    FonteAleatoria m_fonte;
    Baralho m_baralho;
    Score::Placar m_placar;
    Fase m_fase = Fase::Fechada;
    int m_pergunta = 0;
    int m_posicaoCerta = 0;
    bool m_respondeu = false;
    bool m_acertou = false;
};

} // namespace Quiz
