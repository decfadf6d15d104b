// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jogo.h"

namespace Quiz {

Jogo::Jogo(FonteAleatoria fonte)
    : m_fonte(std::move(fonte))
{
}

void Jogo::Reiniciar()
{
    m_pergunta = 0;
    std::mt19937 gerador = m_fonte();
    m_baralho.dar(gerador);
}

Questao Jogo::mostrarPergunta()
{
    m_respondeu = false;
    Questao q = m_baralho.questao(m_pergunta);
    m_posicaoCerta = q.posicaoCerta;
    return q;
}

bool Jogo::escolher(int slot)
{
    m_respondeu = true;
    m_acertou = slot == m_posicaoCerta;
    m_placar.registar(m_acertou);
    return m_acertou;
}

} // namespace Quiz
