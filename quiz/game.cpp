// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <stdexcept>

namespace Quiz {

// Only stores the source; nothing is dealt here, so the deck gets its first deal from Reiniciar.
Game::Game(RandomSource source)
    : m_randomSource(std::move(source))
{
}

void Game::Reiniciar()
{
    // The phase, question number and this game's score restart, but m_counters is left alone, so
    // clicks already recorded by choose stay counted.
    m_phase = Phase::Closed;
    m_question = 0;
    m_score = 0;
    m_confirmed = 0;
    // A new generator is requested for every deal, so a source that hands back a generator with a
    // fixed seed repeats the same deal.
    std::mt19937 generator = m_randomSource();
    m_deck.deal(generator);
}

Question Game::showQuestion()
{
    if (m_phase == Phase::Over)
        throw std::logic_error("the game is over: deal again before showing a question");
    Question q = m_deck.question(m_question);
    m_phase = Phase::Open;
    m_answered = false;
    m_rightSlot = q.rightSlot;
    return q;
}

bool Game::choose(int slot)
{
    if (slot < 0 || slot >= OptionsPerQuestion)
        throw std::out_of_range("slot " + std::to_string(slot) + " is not one of 0.."
                                + std::to_string(OptionsPerQuestion - 1));
    if (m_phase != Phase::Open)
        return false;
    m_answered = true;
    // Each click overwrites the remembered result, so confirm judges only the last one, while
    // every click is recorded: wrong then right adds two answers and one right answer to the
    // counters, but one point to the score.
    m_wasRight = slot == m_rightSlot;
    m_counters.record(m_wasRight);
    return true;
}

Game::Answer Game::confirm()
{
    if (m_phase != Phase::Open || !m_answered)
        return Answer::NoAnswer;
    m_phase = Phase::Confirmed;
    ++m_confirmed;
    m_score += m_wasRight ? 1 : 0;
    return m_wasRight ? Answer::Right : Answer::Wrong;
}

Game::Next Game::advance()
{
    if (m_phase != Phase::Confirmed)
        return Next::Question;
    ++m_question;
    // Confirming the twentieth question moves m_question from 19 to 20, which ends the game;
    // showQuestion then throws until Reiniciar.
    if (m_question < QuestionsPerGame) {
        m_phase = Phase::Closed;
        return Next::Question;
    }
    m_phase = Phase::Over;
    return Next::GameOver;
}

} // namespace Quiz
