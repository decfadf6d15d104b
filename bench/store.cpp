// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Totals store benchmark: a 50 MB settings file (the two totals and a great
// many other keys), loaded as at start-up and saved as at exit. Each step runs
// in a fresh process, several times, and is compared with the plain work it
// cannot avoid, measured in the same run: reading the file's bytes, and
// writing them to a new file that replaces it. Also measured is the step's
// peak memory above what the process held before it, in copies of the file.
//
//   bench_store                            run the comparison and print it
//   bench_store ler|gravar|bytes|copia DIR (internal) one step on the store in DIR

#include "score/placar.h"
#include "score/totaisstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

constexpr qint64 TamanhoStore = 50LL * 1000 * 1000;
constexpr int Rondas = 5;
constexpr double AlvoMs = 500;          // well under a second
constexpr double AlvoCopias = 1.1;      // one copy of the file, and a little

// A value from /proc/self/status, in kB.
qint64 estado(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &linha : f.readAll().split('\n')) { // /proc files have no size
        if (linha.startsWith(campo))
            return linha.mid(qstrlen(campo)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void criarStore(const QString &ficheiro)
{
    QDir().mkpath(QFileInfo(ficheiro).absolutePath());
    QFile f(ficheiro);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(ficheiro));
    QByteArray bloco = "[General]\nTotalRespostas=1000\nTotalRespostasCertas=700\nNome=Ana\n";
    for (int grupo = 0; f.size() + bloco.size() < TamanhoStore; ++grupo) {
        bloco += "\n[Grupo" + QByteArray::number(grupo) + "]\n";
        for (int k = 0; k < 100; ++k)
            bloco += "chave" + QByteArray::number(k) + "=um valor de exemplo qualquer\n";
        if (bloco.size() > 1 << 20) {
            f.write(bloco);
            bloco.clear();
        }
    }
    f.write(bloco);
}

// One step, timed, and its memory peak above the start; printed as "ms kB".
int umPasso(const QString &passo, const QString &pasta)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta);
    const QString ficheiro = pasta + QStringLiteral("/Quorbel/Quorbel Bandeiras.conf");
    std::optional<Score::TotaisStore> store;
    Score::Placar placar;
    if (passo == QLatin1String("gravar"))
        store.emplace(); // made at start-up, long before the save

    const qint64 antes = estado("VmRSS:");
    {
        QFile limpar(QStringLiteral("/proc/self/clear_refs")); // the peak starts again from here
        if (!limpar.open(QIODevice::WriteOnly) || limpar.write("5") != 1)
            qFatal("cannot reset the memory peak");
    }
    QElapsedTimer relogio;
    relogio.start();
    if (passo == QLatin1String("ler")) { // as the main window's creation does
        store.emplace();
        store->CriarTotais();
        store->LerTotais(placar);
    } else if (passo == QLatin1String("gravar")) {
        placar.registar(true);
        store->GravarTotais(placar);
    } else if (passo == QLatin1String("bytes")) {
        QFile f(ficheiro);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().size() < TamanhoStore / 2)
            qFatal("cannot read the store");
    } else {
        QFile f(ficheiro);
        QSaveFile novo(ficheiro);
        if (!f.open(QIODevice::ReadOnly) || !novo.open(QIODevice::WriteOnly))
            qFatal("cannot copy the store");
        const QByteArray bytes = f.readAll();
        if (novo.write(bytes) != bytes.size() || !novo.flush() || ::fsync(novo.handle()) != 0
            || !novo.commit())
            qFatal("cannot copy the store");
    }
    const double ms = double(relogio.nsecsElapsed()) / 1e6;
    const qint64 pico = estado("VmHWM:") - antes;
    std::printf("%.3f %lld\n", ms, static_cast<long long>(pico));
    return 0;
}

struct Medida
{
    double ms;
    double mb;
};

Medida medir(const QString &programa, const char *passo, const QString &pasta)
{
    std::vector<double> tempos;
    std::vector<double> picos;
    for (int i = 0; i < Rondas; ++i) {
        QProcess processo;
        processo.start(programa, {QString::fromLatin1(passo), pasta});
        if (!processo.waitForFinished(120000) || processo.exitCode() != 0)
            qFatal("the %s step failed: %s", passo, processo.readAllStandardError().constData());
        const QList<QByteArray> partes = processo.readAllStandardOutput().trimmed().split(' ');
        tempos.push_back(partes.value(0).toDouble());
        picos.push_back(partes.value(1).toDouble() * 1024 / 1e6); // kB of 1024 bytes
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(picos.begin(), picos.end());
    return {tempos[tempos.size() / 2], picos[picos.size() / 2]};
}

int comparar(const QString &programa)
{
    QTemporaryDir pasta;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    const QString ficheiro = Score::TotaisStore().fileName();
    criarStore(ficheiro);
    const double tamanhoMb = double(QFileInfo(ficheiro).size()) / 1e6;

    medir(programa, "bytes", pasta.path()); // warms the disk cache
    const Medida bytes = medir(programa, "bytes", pasta.path());
    const Medida ler = medir(programa, "ler", pasta.path());
    const Medida copia = medir(programa, "copia", pasta.path());
    const Medida gravar = medir(programa, "gravar", pasta.path());

    QTextStream out(stdout);
    const auto linha = [&](const char *nome, const Medida &m) {
        out << QStringLiteral("  %1 %2 ms   peak memory +%3 MB (%4 copies of the file)\n")
                   .arg(QLatin1String(nome), -44)
                   .arg(m.ms, 7, 'f', 1)
                   .arg(m.mb, 5, 'f', 1)
                   .arg(m.mb / tamanhoMb, 4, 'f', 2);
    };
    const auto alvo = [&](const char *nome, const Medida &m, const Medida &base) {
        const bool cumprido = m.ms < AlvoMs && m.mb / tamanhoMb <= AlvoCopias;
        out << QStringLiteral("  %1 ratio %2 to the plain step; target under %3 ms and at most "
                              "one copy in memory: %4\n")
                   .arg(QLatin1String(nome), -44)
                   .arg(m.ms / base.ms, 0, 'f', 2)
                   .arg(AlvoMs, 0, 'f', 0)
                   .arg(cumprido ? QStringLiteral("met") : QStringLiteral("NOT MET"));
    };
    out << QStringLiteral("Totals store with a %1 MB settings file (median of %2 runs, each in a "
                          "fresh process)\n").arg(tamanhoMb, 0, 'f', 1).arg(Rondas);
    linha("plain read of the file's bytes", bytes);
    linha("start-up (store made, CriarTotais, LerTotais)", ler);
    alvo("start-up read", ler, bytes);
    linha("plain copy over the file, synced", copia);
    linha("save at exit (GravarTotais)", gravar);
    alvo("save at exit", gravar, copia);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2)
        return umPasso(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return comparar(QCoreApplication::applicationFilePath());
}
