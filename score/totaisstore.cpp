// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "totaisstore.h"

#include "score/contagem32.h"
#include "score/placar.h"
#include "score/storeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include <optional>

namespace Score {

namespace {

const char Organizacao[] = "Quorbel";
const char Aplicacao[] = "Quorbel Bandeiras";
constexpr QLatin1String ValorRespostas("TotalRespostas");
constexpr QLatin1String ValorCertas("TotalRespostasCertas");

// Our lock file beside the store. QSettings takes "<file>.lock" for the length
// of one sync; ours spans the whole read, add up and write.
const char SufixoTrinco[] = ".totais.lock";
// A save holds the lock for milliseconds; waiting longer means something is
// wrong, and the player is better told than left with a frozen window.
constexpr int EsperaTrincoMs = 10000;

enum class Falha { Nenhuma, EmFalta, TipoInvalido };

struct Leitura
{
    qint32 valor = 0;
    Falha falha = Falha::EmFalta;
};

StoreError falhaLeitura(Falha falha, QLatin1String nome)
{
    const QString modelo = falha == Falha::TipoInvalido
            ? QStringLiteral("Invalid data type for '%1'")
            : QStringLiteral("Failed to get data for '%1'");
    return StoreError(modelo.arg(nome).toStdString());
}

StoreError falhaEscrita()
{
    return StoreError(
        QStringLiteral("Failed to set data for '%1'").arg(ValorRespostas).toStdString());
}

// A total is kept as the decimal text of its 32 bits read as unsigned, so -1
// is "4294967295". Reading also takes signed text down to -2147483648.
QString paraTexto(qint32 valor)
{
    return QString::number(static_cast<quint32>(valor));
}

std::optional<qint32> deTexto(const QString &texto)
{
    const qsizetype inicio = texto.startsWith(u'-') ? 1 : 0;
    if (texto.size() == inicio)
        return std::nullopt;
    for (qsizetype i = inicio; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong numero = texto.toLongLong(&ok, 10);
    if (!ok || numero < -2147483648LL || numero > 4294967295LL)
        return std::nullopt;
    return static_cast<qint32>(static_cast<quint32>(numero));
}

// The store opened by its file name, so only the user's own file answers: the
// UserScope form would also consult the organisation-wide and system-wide
// files, which could answer for a missing value and put their errors in
// status().
QSettings abrir(const QString &ficheiro)
{
    return QSettings(ficheiro, QSettings::NativeFormat);
}

Leitura ler(const QSettings &store, QLatin1String nome)
{
    if (!store.contains(nome))
        return {0, Falha::EmFalta};
    const QVariant valor = store.value(nome);
    if (valor.typeId() != QMetaType::QString)
        return {0, Falha::TipoInvalido}; // a list, raw bytes, @Invalid() ...
    const std::optional<qint32> numero = deTexto(valor.toString());
    return numero ? Leitura{*numero, Falha::Nenhuma} : Leitura{0, Falha::TipoInvalido};
}

// Both values as the store's file holds them now.
struct Guardado
{
    Leitura respostas;
    Leitura certas;
};

Guardado lerDe(const QSettings &store)
{
    const Guardado guardado{ler(store, ValorRespostas), ler(store, ValorCertas)};
    // Qt reads what it can of a damaged file, and says so in status(); a file
    // that cannot be read or parsed holds no values for us.
    return store.status() == QSettings::NoError ? guardado : Guardado{};
}

// Qt parses a settings file once per content and shares the result among all
// QSettings on that path, so a parse error shows only in the status() of the
// one that happened to parse it first. Parsing a private copy of the bytes
// gives every read a parse, and a status, of its own.
Guardado lerFicheiro(const QString &ficheiro)
{
    QFile original(ficheiro);
    if (!original.open(QIODevice::ReadOnly))
        return {}; // missing, unreadable, or a folder
    const QByteArray bytes = original.readAll();
    QTemporaryFile copia;
    if (!copia.open() || copia.write(bytes) != bytes.size() || !copia.flush())
        return lerDe(abrir(ficheiro)); // no room for a copy: Qt's own parse will do
    return lerDe(abrir(copia.fileName()));
}

// Puts a value back as the file held it before a failed write.
void repor(QSettings &store, QLatin1String nome, const std::optional<QVariant> &antes)
{
    if (antes)
        store.setValue(nome, *antes);
    else
        store.remove(nome);
}

} // namespace

TotaisStore::TotaisStore()
    : m_ficheiro(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromLatin1(Organizacao), QString::fromLatin1(Aplicacao))
                     .fileName())
{
}

QString TotaisStore::nomeTrinco() const
{
    return m_ficheiro + QLatin1String(SufixoTrinco);
}

// Only one copy of the game at a time creates, or reads, adds up and writes,
// the totals. A lock file that cannot be made means a folder that refuses
// writes, so the write fails here already.
void TotaisStore::trancar(QLockFile &trinco) const
{
    QDir().mkpath(QFileInfo(m_ficheiro).absolutePath());
    if (!trinco.tryLock(EsperaTrincoMs))
        throw falhaEscrita();
}

void TotaisStore::CriarTotais()
{
    if (QFileInfo::exists(m_ficheiro))
        return;
    QLockFile trinco(nomeTrinco());
    trancar(trinco);
    if (QFileInfo::exists(m_ficheiro))
        return; // another copy created it meanwhile
    escrever(0, 0);
}

void TotaisStore::LerTotais(Placar &placar)
{
    const Guardado guardado = lerFicheiro(m_ficheiro);
    const Leitura &respostas = guardado.respostas;
    const Leitura &certas = guardado.certas;

    placar.definirTotais(respostas.valor, certas.valor);
    m_baseRespostas = respostas.valor;
    m_baseCertas = certas.valor;

    if (respostas.falha != Falha::Nenhuma)
        throw falhaLeitura(respostas.falha, ValorRespostas);
    if (certas.falha != Falha::Nenhuma)
        throw falhaLeitura(certas.falha, ValorCertas);
}

void TotaisStore::GravarTotais(Placar &placar)
{
    QLockFile trinco(nomeTrinco());
    trancar(trinco);

    // What the store holds now (another copy may have saved since we loaded)
    // plus this run's answers since then. A value that cannot be read now is
    // replaced by this run's own total.
    const Guardado guardado = lerFicheiro(m_ficheiro);
    const Leitura &r = guardado.respostas;
    const Leitura &c = guardado.certas;
    const qint32 respostas = r.falha == Falha::Nenhuma
            ? somar32(r.valor, subtrair32(placar.RespostasTotal(), m_baseRespostas))
            : placar.RespostasTotal();
    const qint32 certas = c.falha == Falha::Nenhuma
            ? somar32(c.valor, subtrair32(placar.CertasTotal(), m_baseCertas))
            : placar.CertasTotal();

    escrever(respostas, certas);

    placar.definirTotais(respostas, certas);
    m_baseRespostas = respostas;
    m_baseCertas = certas;
}

// Writes both totals and syncs, the caller holding the lock. Throws, with the
// file unchanged, when the store refuses.
//
// Qt keeps the values of a failed write as pending changes in a cache that
// every QSettings on the same file shares: later readers see them as stored,
// and the next sync that works writes them after all, so a retried save would
// count this run twice. So the write is only tried once it can succeed: the
// folder took our lock file, and an existing file opens for writing.
void TotaisStore::escrever(qint32 respostas, qint32 certas) const
{
    if (QFileInfo::exists(m_ficheiro)) {
        QFile ficheiro(m_ficheiro);
        if (!ficheiro.open(QIODevice::ReadWrite))
            throw falhaEscrita();
    }

    // status() keeps its first error, so a parse error met on the way would
    // hide how the sync went. `lido` takes Qt's parse of the whole file, the
    // writer then shares it and starts with a clean status, and a damaged file
    // is written out afresh. A writer that starts with an error is refused.
    const QSettings lido = abrir(m_ficheiro);
    (void)lido.allKeys();
    QSettings store = abrir(m_ficheiro);
    if (store.status() != QSettings::NoError)
        throw falhaEscrita();

    const auto antes = [&lido](QLatin1String nome) {
        return lido.contains(nome) ? std::optional<QVariant>(lido.value(nome)) : std::nullopt;
    };
    const std::optional<QVariant> respostasAntes = antes(ValorRespostas);
    const std::optional<QVariant> certasAntes = antes(ValorCertas);

    store.setValue(ValorRespostas, paraTexto(respostas));
    store.setValue(ValorCertas, paraTexto(certas));
    store.sync();
    if (store.status() == QSettings::NoError)
        return;

    // Refused all the same (a full disk, say): turn the pending changes back
    // into what the file holds, so this attempt is never written later.
    repor(store, ValorRespostas, respostasAntes);
    repor(store, ValorCertas, certasAntes);
    throw falhaEscrita();
}

} // namespace Score
