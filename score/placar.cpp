// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placar.h"

#include "score/contagem32.h"

namespace Score {

void Placar::registar(bool certa)
{
    // Each answer counts in both the run and the all-time counters, so the answers of a new run
    // show in textoTotal as well.
    m_respostasTotal = somar32(m_respostasTotal, 1);
    m_respostasSessao = somar32(m_respostasSessao, 1);
    if (certa) {
        m_certasTotal = somar32(m_certasTotal, 1);
        m_certasSessao = somar32(m_certasSessao, 1);
    }
}

void Placar::zerarSessao()
{
    // Afterwards textoJogo reads "Jogo: 0 / 0".
    m_respostasSessao = 0;
    m_certasSessao = 0;
}

void Placar::definirTotais(qint32 respostas, qint32 certas)
{
    // The values are taken as given, with no check, and the run counters keep their values.
    m_respostasTotal = respostas;
    m_certasTotal = certas;
}

QString Placar::textoJogo() const
{
    // Two right answers out of three give "Jogo: 2 / 3".
    return QStringLiteral("Jogo: %1 / %2").arg(m_certasSessao).arg(m_respostasSessao);
}

QString Placar::textoTotal() const
{
    return QStringLiteral("Total: %1 / %2").arg(m_certasTotal).arg(m_respostasTotal);
}

} // namespace Score
