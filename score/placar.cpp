#include "placar.h"

namespace Score {

namespace {

// One more, wrapping at 32 bits. Done on the unsigned value so that passing
// 2147483647 is defined behaviour; the conversion back is modular in C++20.
qint32 maisUm(qint32 valor)
{
    return static_cast<qint32>(static_cast<quint32>(valor) + 1u);
}

} // namespace

void Placar::registar(bool certa)
{
    m_respostasTotal = maisUm(m_respostasTotal);
    m_respostasSessao = maisUm(m_respostasSessao);
    if (certa) {
        m_certasTotal = maisUm(m_certasTotal);
        m_certasSessao = maisUm(m_certasSessao);
    }
}

void Placar::zerarSessao()
{
    m_respostasSessao = 0;
    m_certasSessao = 0;
}

void Placar::definirTotais(qint32 respostas, qint32 certas)
{
    m_respostasTotal = respostas;
    m_certasTotal = certas;
}

QString Placar::textoJogo() const
{
    return QStringLiteral("Jogo: %1 / %2").arg(m_certasSessao).arg(m_respostasSessao);
}

QString Placar::textoTotal() const
{
    return QStringLiteral("Total: %1 / %2").arg(m_certasTotal).arg(m_respostasTotal);
}

} // namespace Score
