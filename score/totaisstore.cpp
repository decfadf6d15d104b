// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "totaisstore.h"

#include "score/contagem32.h"
#include "score/inigeral.h"
#include "score/placar.h"
#include "score/storeerror.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QThread>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Score {

namespace {

const char Organizacao[] = "Quorbel";
const char Aplicacao[] = "Quorbel Bandeiras";
const char ValorRespostas[] = "TotalRespostas";
const char ValorCertas[] = "TotalRespostasCertas";

// Our lock file beside the store, held for the whole read, add up and write.
const char SufixoTrinco[] = ".totais.lock";
// A save holds the lock for milliseconds. A copy that holds it longer is stuck:
// the player is better told after a short wait than left with a frozen window.
constexpr int EsperaTrincoMs = 2000;
constexpr int PassoEsperaMs = 20;
// A lock file this old is left over, whoever it names.
constexpr int TrincoVelhoMs = 5000;
// A copy taking the lock writes who it is at once, so a lock file that names
// no one for this long was left by a copy killed while taking it.
constexpr int TrincoMudoMs = 250;

enum class Falha { Nenhuma, EmFalta, TipoInvalido };

struct Leitura
{
    qint32 valor = 0;
    Falha falha = Falha::EmFalta;

    bool lida() const { return falha == Falha::Nenhuma; }
};

StoreError falhaLeitura(Falha falha, const char *nome)
{
    const QString modelo = falha == Falha::TipoInvalido
            ? QStringLiteral("Invalid data type for '%1'")
            : QStringLiteral("Failed to get data for '%1'");
    return StoreError(modelo.arg(QLatin1StringView(nome)).toStdString());
}

StoreError falhaEscrita()
{
    return StoreError(
        QStringLiteral("Failed to set data for '%1'").arg(QLatin1StringView(ValorRespostas)).toStdString());
}

// A total is kept as the decimal text of its 32 bits read as unsigned, so -1
// is "4294967295". Reading also takes signed text down to -2147483648.
QByteArray paraTexto(qint32 valor)
{
    return QByteArray::number(static_cast<quint32>(valor));
}

std::optional<qint32> deTexto(QByteArrayView texto)
{
    const bool negativo = texto.startsWith('-');
    QByteArrayView algarismos = texto.sliced(negativo ? 1 : 0);
    if (algarismos.isEmpty())
        return std::nullopt;
    for (const char c : algarismos) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    while (algarismos.size() > 1 && algarismos.front() == '0')
        algarismos = algarismos.sliced(1);
    if (algarismos.size() > 10) // beyond 32 bits whatever follows
        return std::nullopt;
    const qlonglong numero = (negativo ? -1 : 1) * algarismos.toLongLong();
    if (numero < -2147483648LL || numero > 4294967295LL)
        return std::nullopt;
    return static_cast<qint32>(static_cast<quint32>(numero));
}

// The store's bytes: empty when there is no file, nothing when there is one
// that cannot be read whole (a folder, no permission, a read error).
std::optional<QByteArray> lerBytes(const QString &ficheiro)
{
    QFile f(ficheiro);
    if (!f.exists())
        return QByteArray();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

Leitura ler(const IniGeral &ini, const char *nome)
{
    const std::optional<QByteArrayView> texto = ini.valor(nome);
    if (!texto)
        return {0, Falha::EmFalta};
    const std::optional<qint32> numero = deTexto(*texto);
    return numero ? Leitura{*numero, Falha::Nenhuma} : Leitura{0, Falha::TipoInvalido};
}

// The store's file as its bytes hold it, and its two values.
struct Guardado
{
    explicit Guardado(QByteArrayView bytes)
        : ini(bytes, {QByteArrayView(ValorRespostas), QByteArrayView(ValorCertas)})
        , respostas(ler(ini, ValorRespostas))
        , certas(ler(ini, ValorCertas))
    {
    }

    IniGeral ini;
    Leitura respostas;
    Leitura certas;
};

// Every byte of the new file on the disk, before it takes the store's place.
// QSaveFile::commit() does not see the last buffered bytes fail to reach the
// file, nor the sync fail, so both are checked here first.
bool noDisco(QSaveFile &saida)
{
    if (!saida.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(saida.handle()) == 0;
#else
    return true;
#endif
}

// A lock file that names no owner (empty, half written, or not readable) and
// has been so for a moment is removed. True when the lock may be free now.
bool largarTrincoMudo(QLockFile &trinco, const QString &nome)
{
    qint64 pid = 0;
    QString maquina;
    QString programa;
    if (trinco.getLockInfo(&pid, &maquina, &programa))
        return false; // a named owner: QLockFile judges it by its process and age
    const QFileInfo info(nome);
    if (!info.exists())
        return true; // released meanwhile
    if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < TrincoMudoMs)
        return false;
    if (trinco.removeStaleLockFile())
        return true;
    // Refused either because a live copy holds it (it keeps the file open
    // and locked) or because it cannot be opened for writing, which a lock
    // file made by a copy of the game can.
    QFile aberto(nome);
    if (aberto.open(QIODevice::ReadWrite))
        return false;
    return QFile::remove(nome);
}

} // namespace

// The file QSettings gives the organisation and application, in the user's
// settings folder as QSettings knows it (tests move it with setPath). Asked of
// QSettings for the organisation alone: for the application's own file it
// would read and parse the whole file first, however large, only to say
// where it is.
TotaisStore::TotaisStore()
    : m_ficheiro(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                     QString::fromLatin1(Organizacao))
                               .fileName())
                         .path()
                 + QStringLiteral("/%1/%2.conf").arg(QLatin1StringView(Organizacao),
                                                      QLatin1StringView(Aplicacao)))
{
}

QString TotaisStore::nomeTrinco() const
{
    return m_ficheiro + QLatin1String(SufixoTrinco);
}

// Only one copy of the game at a time creates, or reads, adds up and writes,
// the totals. A lock file that cannot be made means a folder that refuses
// writes, so the write fails here already; a lock held by a live copy for
// longer than a save takes fails it too, after a short wait.
void TotaisStore::trancar(QLockFile &trinco) const
{
    QDir().mkpath(QFileInfo(m_ficheiro).absolutePath());
    trinco.setStaleLockTime(TrincoVelhoMs);
    const QDeadlineTimer prazo(EsperaTrincoMs);
    for (;;) {
        if (trinco.tryLock(0))
            return;
        if (trinco.error() != QLockFile::LockFailedError || prazo.hasExpired())
            throw falhaEscrita();
        if (!largarTrincoMudo(trinco, nomeTrinco()))
            QThread::msleep(PassoEsperaMs);
    }
}

void TotaisStore::CriarTotais()
{
    if (QFileInfo::exists(m_ficheiro))
        return;
    QLockFile trinco(nomeTrinco());
    trancar(trinco);
    if (QFileInfo::exists(m_ficheiro))
        return; // another copy created it meanwhile
    escrever(IniGeral({}, {ValorRespostas, ValorCertas}), 0, 0);
}

void TotaisStore::LerTotais(Placar &placar)
{
    const QByteArray bytes = lerBytes(m_ficheiro).value_or(QByteArray());
    const Guardado guardado(bytes);
    const Leitura &respostas = guardado.respostas;
    const Leitura &certas = guardado.certas;

    // Every right answer is an answer: a count of answers that cannot be read
    // starts from the right answers that were, so the pair saved at exit can
    // never have more right answers than answers.
    const qint32 inicioRespostas = respostas.lida() ? respostas.valor : certas.valor;
    placar.definirTotais(inicioRespostas, certas.valor);
    m_baseRespostas = inicioRespostas;
    m_baseCertas = certas.valor;

    if (!respostas.lida())
        throw falhaLeitura(respostas.falha, ValorRespostas);
    if (!certas.lida())
        throw falhaLeitura(certas.falha, ValorCertas);
}

void TotaisStore::GravarTotais(Placar &placar)
{
    QLockFile trinco(nomeTrinco());
    trancar(trinco);

    // A file that is there but cannot be read is not replaced: what else it
    // holds would be lost.
    const std::optional<QByteArray> bytes = lerBytes(m_ficheiro);
    if (!bytes)
        throw falhaEscrita();

    // What the store holds now (another copy may have saved since we loaded)
    // plus this run's answers since then. A value that cannot be read now is
    // replaced by this run's own total.
    const Guardado guardado(*bytes);
    const Leitura &r = guardado.respostas;
    const Leitura &c = guardado.certas;
    const qint32 respostas = r.lida()
            ? somar32(r.valor, subtrair32(placar.RespostasTotal(), m_baseRespostas))
            : placar.RespostasTotal();
    const qint32 certas = c.lida()
            ? somar32(c.valor, subtrair32(placar.CertasTotal(), m_baseCertas))
            : placar.CertasTotal();

    escrever(guardado.ini, respostas, certas);

    placar.definirTotais(respostas, certas);
    m_baseRespostas = respostas;
    m_baseCertas = certas;
}

// Writes the file again with both totals, the caller holding the lock: into a
// new file beside it, every write checked, synced, then renamed over the
// store. Throws, with the store unchanged, when any step fails; QSaveFile
// also refuses to replace a store that was made read-only.
void TotaisStore::escrever(const IniGeral &ini, qint32 respostas, qint32 certas) const
{
    QSaveFile saida(m_ficheiro);
    if (!saida.open(QIODevice::WriteOnly)
        || !ini.escrever(saida, {paraTexto(respostas), paraTexto(certas)}) || !noDisco(saida)
        || !saida.commit())
        throw falhaEscrita(); // an uncommitted QSaveFile removes its new file
}

} // namespace Score
