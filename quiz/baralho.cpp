// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "baralho.h"

#include "catalogue/paises.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace Quiz {

namespace {

// Deck rows whose countries are offered as the wrong flags of question r:
// questions in the first half look forward in the deck, the rest look back.
std::array<int, 3> linhasErradas(int r)
{
    const int sentido = r < 100 ? 1 : -1;
    return {r + sentido * 20, r + sentido * 25, r + sentido * 30};
}

// Slot of each flag for a draw d: the right flag, then the options at
// distances 20, 25 and 30. It is the d = 0 arrangement with the right flag
// swapped with whatever stood in slot d.
constexpr std::array<std::array<int, 4>, 4> SlotsPorSorteio = {{
    {0, 1, 2, 3},
    {1, 0, 2, 3},
    {2, 1, 0, 3},
    {3, 1, 2, 0},
}};

int numero(const QString &texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(texto).toStdString());
    return valor;
}

} // namespace

Baralho::Baralho()
    : m_sg1(ColunasSG1, LinhasTabela)
    , m_sg2(ColunasSG2, LinhasTabela)
{
}

std::mt19937 Baralho::geradorDoRelogio()
{
    static std::atomic<std::uint32_t> chamadas{0};
    const auto agora = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq semente{static_cast<std::uint32_t>(agora),
                          static_cast<std::uint32_t>(agora >> 32),
                          chamadas.fetch_add(1)};
    return std::mt19937(semente);
}

void Baralho::dar()
{
    std::mt19937 gerador = geradorDoRelogio();
    dar(gerador);
}

void Baralho::dar(std::mt19937 &gerador)
{
    Baralhar(Catalogue::NumeroPaises, gerador);
    PreencherBaralho();
    GerarPerguntas(gerador);
}

void Baralho::Baralhar(int n, std::mt19937 &gerador)
{
    // Draw the countries one by one from a pool of deck rows: the i-th row
    // taken is where country i goes, so Ordem is the inverse of the draw.
    std::vector<std::int32_t> paisNaLinha(static_cast<std::size_t>(n), 0);
    std::vector<std::int32_t> monte(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v)
        monte[static_cast<std::size_t>(v)] = v;

    for (int i = 0; i < n; ++i) {
        std::uniform_int_distribution<std::size_t> posicao(0, monte.size() - 1);
        const auto p = monte.begin() + static_cast<std::ptrdiff_t>(posicao(gerador));
        paisNaLinha[static_cast<std::size_t>(*p)] = i;
        monte.erase(p);
    }
    m_ordem = std::move(paisNaLinha);
}

void Baralho::PreencherBaralho()
{
    m_sg1.clear();
    for (int linha = 0; linha < Catalogue::NumeroPaises; ++linha) {
        const int k = m_ordem.at(static_cast<std::size_t>(linha));
        m_sg1.setCell(0, linha, Catalogue::nomePais(k));
        m_sg1.setCell(1, linha, QString::number(k));
    }
}

void Baralho::GerarPerguntas(std::mt19937 &gerador)
{
    m_sg2.clear();
    std::uniform_int_distribution<int> sorteio(0, 3);
    for (int r = 0; r < Catalogue::NumeroPaises; ++r) {
        const int d = sorteio(gerador);
        const auto erradas = linhasErradas(r);
        const std::array<int, 4> linhas = {r, erradas[0], erradas[1], erradas[2]};

        m_sg2.setCell(0, r, m_sg1.cell(0, r));
        m_sg2.setCell(1, r, m_sg1.cell(1, r));
        for (std::size_t i = 0; i < linhas.size(); ++i)
            m_sg2.setCell(3 + SlotsPorSorteio[static_cast<std::size_t>(d)][i], r,
                          m_sg1.cell(1, linhas[i]));
        m_sg2.setCell(7, r, QString::number(d));
    }
}

Questao Baralho::questao(int r) const
{
    Questao q;
    for (int slot = 0; slot < 4; ++slot)
        q.opcoes[static_cast<std::size_t>(slot)] = numero(m_sg2.cell(3 + slot, r));
    q.posicaoCerta = numero(m_sg2.cell(7, r));
    q.pais = m_sg2.cell(0, r);
    return q;
}

} // namespace Quiz
