// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace Score {

// The four answer counters of the game and the two status-bar texts built
// from them. Counters are 32-bit and wrap: 2147483647 + 1 is -2147483648.
class Placar
{
public:
    // The counting step of one click on a flag: every click is an answer,
    // and a right one is a correct answer too.
    void registar(bool certa);

    // Starts the run counters over; the totals are left alone.
    void zerarSessao();

    // The all-time totals, as loaded from or written to the store.
    void definirTotais(qint32 respostas, qint32 certas);

    qint32 RespostasSessao() const { return m_respostasSessao; }
    qint32 CertasSessao() const { return m_certasSessao; }
    qint32 RespostasTotal() const { return m_respostasTotal; }
    qint32 CertasTotal() const { return m_certasTotal; }

    // "Jogo: c / a" and "Total: c / a", correct count first.
    QString textoJogo() const;
    QString textoTotal() const;

private:
    qint32 m_respostasSessao = 0;
    qint32 m_certasSessao = 0;
    qint32 m_respostasTotal = 0;
    qint32 m_certasTotal = 0;
};

} // namespace Score
