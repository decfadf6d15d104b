// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inigeral.h"

#include <QIODevice>

namespace Score {

namespace {

// The UTF-8 byte-order mark; ler begins past it, and escrever copies it back unchanged with the
// rest of the content.
constexpr QByteArrayView MarcaUtf8("\xEF\xBB\xBF");

bool espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// [inicio, fim) without the spaces at either end.
void aparar(QByteArrayView texto, qsizetype &inicio, qsizetype &fim)
{
    while (inicio < fim && espaco(texto[inicio]))
        ++inicio;
    while (fim > inicio && espaco(texto[fim - 1]))
        --fim;
}

// An empty slice succeeds without a write; a write that returns fewer bytes than asked, or -1,
// makes this false.
bool escreverTudo(QIODevice &saida, QByteArrayView bytes)
{
    return bytes.isEmpty() || saida.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

IniGeral::IniGeral(QByteArrayView conteudo, QList<QByteArrayView> chaves)
    : m_conteudo(conteudo)
    , m_chaves(std::move(chaves))
    , m_linhas(m_chaves.size())
{
    ler();
}

void IniGeral::ler()
{
    const QByteArrayView t = m_conteudo;
    const qsizetype n = t.size();
    m_inicio = t.startsWith(MarcaUtf8) ? MarcaUtf8.size() : 0;

    bool emGeral = true; // keys before any section are [General]'s
    qsizetype inicioLinha = m_inicio;
    while (inicioLinha < n) {
        qsizetype fimTexto = inicioLinha;
        while (fimTexto < n && t[fimTexto] != '\n' && t[fimTexto] != '\r')
            ++fimTexto;
        qsizetype fimLinha = fimTexto;
        if (fimLinha < n)
            fimLinha += (t[fimLinha] == '\r' && fimLinha + 1 < n && t[fimLinha + 1] == '\n') ? 2 : 1;

        qsizetype a = inicioLinha;
        qsizetype b = fimTexto;
        aparar(t, a, b);
        const qsizetype igual = a < b ? t.sliced(a, b - a).indexOf('=') : -1;
        bool daGeral = false;
        if (a == b || t[a] == ';') {
            // blank line or comment
        } else if (t[a] == '[') {
            const qsizetype fecho = t.sliced(a, b - a).indexOf(']');
            // fecho cannot be 0 since t[a] is '[', so only a missing ']' fails, and that line
            // changes neither emGeral nor the section.
            if (fecho > 0) { // a "[" without its "]" is a damaged line, not a section
                qsizetype s = a + 1;
                qsizetype f = a + fecho;
                aparar(t, s, f);
                // The section name is trimmed and compared ignoring case, so "[ general ]" also
                // counts as [General].
                emGeral = t.sliced(s, f - s).compare(QByteArrayView("general"), Qt::CaseInsensitive) == 0;
                daGeral = emGeral;
            }
        } else if (igual > 0 && emGeral) {
            daGeral = true;
            qsizetype ca = a;
            qsizetype cb = a + igual;
            aparar(t, ca, cb);
            const QByteArrayView chave = t.sliced(ca, cb - ca);
            for (qsizetype k = 0; k < m_chaves.size(); ++k) {
                if (chave != m_chaves.at(k))
                    continue;
                qsizetype va = a + igual + 1;
                qsizetype vb = b;
                aparar(t, va, vb);
                // A quoted value ends at the next quote and anything after it is dropped; with no
                // closing quote the value is read as unquoted, the quote kept.
                const qsizetype aspa = va < vb && t[va] == '"' ? t.sliced(va + 1, vb - va - 1).indexOf('"') : -1;
                if (aspa >= 0) {
                    vb = va + 1 + aspa;
                    ++va;
                } else {
                    const qsizetype comentario = t.sliced(va, vb - va).indexOf(';');
                    // An unquoted value is cut at the first ';' and trimmed again: "3 ; old" gives
                    // 3.
                    if (comentario >= 0)
                        vb = va + comentario;
                    aparar(t, va, vb);
                }
                // A later matching line in [General] overwrites what an earlier one stored for the
                // same key.
                m_linhas[k] = {va, vb}; // the last line of a key wins
            }
        }
        // Only section and key lines of [General] move m_fimGeral, so added keys land after the
        // last of them, ahead of trailing comments or blank lines.
        if (daGeral) {
            m_fimGeral = fimLinha;
            m_geralSemFinal = fimLinha == fimTexto;
        }
        inicioLinha = fimLinha;
    }
}

std::optional<QByteArrayView> IniGeral::valor(QByteArrayView chave) const
{
    for (qsizetype k = 0; k < m_chaves.size(); ++k) {
        const Linha &linha = m_linhas.at(k);
        if (m_chaves.at(k) == chave && linha.inicioValor >= 0)
            return m_conteudo.sliced(linha.inicioValor, linha.fimValor - linha.inicioValor);
    }
    return std::nullopt;
}

// The file's own line end: the first one it uses.
QByteArrayView IniGeral::finalDeLinha() const
{
    // The first LF decides: a CR before it gives CR LF; no LF but some CR gives CR; otherwise LF,
    // also for a file with no line end.
    const qsizetype fim = m_conteudo.indexOf('\n');
    if (fim > 0 && m_conteudo[fim - 1] == '\r')
        return "\r\n";
    if (fim < 0 && m_conteudo.contains('\r'))
        return "\r";
    return "\n";
}

bool IniGeral::escrever(QIODevice &saida, const QList<QByteArray> &novos) const
{
    Q_ASSERT(novos.size() == m_chaves.size());
    struct Troca
    {
        qsizetype inicio;
        qsizetype fim;
        QByteArray texto;
    };
    QList<Troca> trocas;
    QByteArray acrescentar; // the lines of keys that have none yet
    const QByteArrayView fimLinha = finalDeLinha();
    for (qsizetype k = 0; k < m_chaves.size(); ++k) {
        const Linha &linha = m_linhas.at(k);
        // Only the bytes between the value's ends are replaced, so the key, the spaces around "=",
        // the quotes and a trailing comment are written back unchanged.
        if (linha.inicioValor >= 0)
            trocas.append({linha.inicioValor, linha.fimValor, novos.at(k)});
        else
            acrescentar += m_chaves.at(k).toByteArray() + '=' + novos.at(k) + fimLinha.toByteArray();
    }
    if (!acrescentar.isEmpty()) {
        if (m_fimGeral >= 0) {
            // Keeps the first added key from running on from the last [General] line when that
            // line has no line end.
            if (m_geralSemFinal)
                acrescentar.prepend(fimLinha.toByteArray());
            trocas.append({m_fimGeral, m_fimGeral, acrescentar});
        } else {
            QByteArray seccao = "[General]" + fimLinha.toByteArray() + acrescentar;
            // An empty file, or one holding only the byte-order mark, gets no blank line after the
            // new section.
            if (m_inicio < m_conteudo.size())
                seccao += fimLinha.toByteArray(); // a blank line before what was there
            trocas.append({m_inicio, m_inicio, seccao});
        }
    }
    // A value ends at most where its line does, so an insertion at a line's
    // end never comes before a change inside that line.
    std::stable_sort(trocas.begin(), trocas.end(),
                     [](const Troca &x, const Troca &y) { return x.inicio < y.inicio; });

    // feito marks how far the content has been written: each gap is copied as it is, then the
    // change's text, then writing resumes past its range.
    qsizetype feito = 0;
    for (const Troca &troca : std::as_const(trocas)) {
        if (!escreverTudo(saida, m_conteudo.sliced(feito, troca.inicio - feito))
            || !escreverTudo(saida, troca.texto))
            return false;
        feito = troca.fim;
    }
    // The rest of the content after the last change, or all of it when there is no change.
    return escreverTudo(saida, m_conteudo.sliced(feito));
}

} // namespace Score
