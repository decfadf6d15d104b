// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/deck.h"
#include "score/counters.h"

#include <functional>
#include <random>

namespace Quiz {

// The rules of a game of twenty questions: which question is open, which slot
// holds the right flag, what the player chose, when the game ends, and the
// answer counters. The main window shows what this says and forwards the
// player's clicks to it.
//
// A game goes: showQuestion (question open), choose any number of times
// (each click counted at once), confirm (the answer is closed: right or
// wrong), advance (the next question, or the end after the twentieth), and
// back to showQuestion. Reiniciar drops the game at any point and deals anew;
// answers already counted stay counted.
class Game
{
public:
    static constexpr int QuestionsPerGame = 20;

    // Hands out a freshly seeded generator for every deal.
    using RandomSource = std::function<std::mt19937()>;

    // What confirming says about the open question.
    enum class Answer {
        NoAnswer, // nothing chosen yet (or no question open): nothing changed
        Right,       // the last flag chosen is the right one
        Wrong,      // the last flag chosen is a wrong one
    };

    // What comes after a confirmed answer.
    enum class Next {
        Question,  // the next question is ready to be shown
        GameOver, // that was the twentieth: the game is over until Reiniciar
    };

    explicit Game(RandomSource source = &Deck::clockSeededGenerator);

    // Back to the first question of a fresh deal and question table.
    void Reiniciar();

    // Opens question Pergunta(): nothing chosen yet; returns what to show.
    // Throws std::logic_error once the game is over (Reiniciar deals anew).
    Question showQuestion();

    // The player clicked slot 0..3 of the open question: counted at once,
    // right or wrong, and remembered as the choice. Returns false, changing
    // nothing, when no question is open (before the first one is shown, or
    // once its answer has been confirmed). Throws std::out_of_range for a slot
    // outside 0..3.
    bool choose(int slot);

    // OK: closes the open question when a flag was chosen for it.
    Answer confirm();

    // After the feedback of a confirmed answer: moves to the next question.
    // Does nothing, and says Pergunta, unless an answer was just confirmed.
    Next advance();

    // True once the twentieth answer has been confirmed and moved past.
    bool isOver() const { return m_phase == Phase::Over; }

    // This game's score: the questions answered right so far, out of those
    // confirmed (counted at confirm, so a flag clicked twice counts once here).
    int score() const { return m_score; }
    int confirmed() const { return m_confirmed; }

    int Pergunta() const { return m_question; }
    int PosicaoCerta() const { return m_rightSlot; }
    bool Respondeu() const { return m_answered; }
    bool Acertou() const { return m_wasRight; }

    const Deck &deck() const { return m_deck; }
    Score::Counters &counters() { return m_counters; }
    const Score::Counters &counters() const { return m_counters; }

private:
    // Closed: no question open (title screen, or between two questions).
    enum class Phase { Closed, Open, Confirmed, Over };

    RandomSource m_randomSource;
    Deck m_deck;
    Score::Counters m_counters;
    Phase m_phase = Phase::Closed;
    int m_question = 0;
    int m_score = 0;
    int m_confirmed = 0;
    int m_rightSlot = 0;
    bool m_answered = false;
    bool m_wasRight = false;
};

} // namespace Quiz
