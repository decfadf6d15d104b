// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jogo.h"

#include <stdexcept>

namespace Quiz {

Jogo::Jogo(FonteAleatoria fonte)
    : m_fonte(std::move(fonte))
{
}

void Jogo::Reiniciar()
{
    // Only the phase and question number restart; m_placar keeps every click already recorded, and
    // no score is kept here, so confirmar changes only the phase.
    m_fase = Fase::Fechada;
    m_pergunta = 0;
    std::mt19937 gerador = m_fonte();
    m_baralho.dar(gerador);
}

Questao Jogo::mostrarPergunta()
{
    if (m_fase == Fase::Fim)
        throw std::logic_error("the game is over: deal again before showing a question");
    Questao q = m_baralho.questao(m_pergunta);
    m_fase = Fase::Aberta;
    m_respondeu = false;
    m_posicaoCerta = q.posicaoCerta;
    return q;
}

bool Jogo::escolher(int slot)
{
    // The slot is checked before the phase, so a bad slot throws even when no question is open.
    if (slot < 0 || slot > 3)
        throw std::out_of_range("slot " + std::to_string(slot) + " is not one of 0..3");
    if (m_fase != Fase::Aberta)
        return false;
    m_respondeu = true;
    // Later clicks overwrite m_acertou, so confirmar answers for the last flag clicked, while each
    // click is still recorded in m_placar.
    m_acertou = slot == m_posicaoCerta;
    m_placar.registar(m_acertou);
    return true;
}

Jogo::Resposta Jogo::confirmar()
{
    if (m_fase != Fase::Aberta || !m_respondeu)
        return Resposta::SemResposta;
    m_fase = Fase::Confirmada;
    return m_acertou ? Resposta::Certa : Resposta::Errada;
}

Jogo::Seguinte Jogo::avancar()
{
    if (m_fase != Fase::Confirmada)
        return Seguinte::Pergunta;
    ++m_pergunta;
    // After the twentieth question the count reaches 20 and the game ends; mostrarPergunta then
    // throws until Reiniciar.
    if (m_pergunta < PerguntasPorJogo) {
        m_fase = Fase::Fechada;
        return Seguinte::Pergunta;
    }
    m_fase = Fase::Fim;
    return Seguinte::FimDoJogo;
}

} // namespace Quiz
