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
//   bench_store read|save|bytes|copy DIR (internal) one step on the store in DIR

#include "score/counters.h"
#include "score/totalsstore.h"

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

constexpr qint64 StoreSize = 50LL * 1000 * 1000;
constexpr int Rounds = 5;
constexpr double TargetMs = 500;          // well under a second
constexpr double CopyTarget = 1.1;      // one copy of the file, and a little

// A value from /proc/self/status, in kB.
qint64 state(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) { // /proc files have no size
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void makeStore(const QString &filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile f(filePath);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(filePath));
    QByteArray block = "[General]\nTotalRespostas=1000\nTotalRespostasCertas=700\nNome=Ana\n";
    for (int group = 0; f.size() + block.size() < StoreSize; ++group) {
        block += "\n[Grupo" + QByteArray::number(group) + "]\n";
        for (int k = 0; k < 100; ++k)
            block += "chave" + QByteArray::number(k) + "=um valor de exemplo qualquer\n";
        if (block.size() > 1 << 20) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
}

// One step, timed, and its memory peak above the start; printed as "ms kB".
int oneStep(const QString &step, const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    const QString filePath = folder + QStringLiteral("/Quorbel/Quorbel Bandeiras.conf");
    std::optional<Score::TotalsStore> store;
    Score::Counters counters;
    if (step == QLatin1String("save"))
        store.emplace(); // made at start-up, long before the save

    const qint64 before = state("VmRSS:");
    {
        QFile clearAll(QStringLiteral("/proc/self/clear_refs")); // the peak starts again from here
        if (!clearAll.open(QIODevice::WriteOnly) || clearAll.write("5") != 1)
            qFatal("cannot reset the memory peak");
    }
    QElapsedTimer clock;
    clock.start();
    if (step == QLatin1String("read")) { // as the main window's creation does
        store.emplace();
        store->CriarTotais();
        store->LerTotais(counters);
    } else if (step == QLatin1String("save")) {
        counters.record(true);
        store->GravarTotais(counters);
    } else if (step == QLatin1String("bytes")) {
        QFile f(filePath);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().size() < StoreSize / 2)
            qFatal("cannot read the store");
    } else {
        QFile f(filePath);
        QSaveFile fresh(filePath);
        if (!f.open(QIODevice::ReadOnly) || !fresh.open(QIODevice::WriteOnly))
            qFatal("cannot copy the store");
        const QByteArray bytes = f.readAll();
        if (fresh.write(bytes) != bytes.size() || !fresh.flush() || ::fsync(fresh.handle()) != 0
            || !fresh.commit())
            qFatal("cannot copy the store");
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const qint64 peak = state("VmHWM:") - before;
    std::printf("%.3f %lld\n", ms, static_cast<long long>(peak));
    return 0;
}

struct Measure
{
    double ms;
    double mb;
};

Measure measure(const QString &program, const char *step, const QString &folder)
{
    std::vector<double> times;
    std::vector<double> peaks;
    for (int i = 0; i < Rounds; ++i) {
        QProcess process;
        process.start(program, {QString::fromLatin1(step), folder});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            qFatal("the %s step failed: %s", step, process.readAllStandardError().constData());
        const QList<QByteArray> parts = process.readAllStandardOutput().trimmed().split(' ');
        times.push_back(parts.value(0).toDouble());
        peaks.push_back(parts.value(1).toDouble() * 1024 / 1e6); // kB of 1024 bytes
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[times.size() / 2], peaks[peaks.size() / 2]};
}

int compare(const QString &program)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const QString filePath = Score::TotalsStore().fileName();
    makeStore(filePath);
    const double sizeMb = double(QFileInfo(filePath).size()) / 1e6;

    measure(program, "bytes", folder.path()); // warms the disk cache
    const Measure bytes = measure(program, "bytes", folder.path());
    const Measure read = measure(program, "read", folder.path());
    const Measure copy = measure(program, "copy", folder.path());
    const Measure save = measure(program, "save", folder.path());

    QTextStream out(stdout);
    const auto line = [&](const char *name, const Measure &m) {
        out << QStringLiteral("  %1 %2 ms   peak memory +%3 MB (%4 copies of the file)\n")
                   .arg(QLatin1String(name), -44)
                   .arg(m.ms, 7, 'f', 1)
                   .arg(m.mb, 5, 'f', 1)
                   .arg(m.mb / sizeMb, 4, 'f', 2);
    };
    const auto target = [&](const char *name, const Measure &m, const Measure &base) {
        const bool metText = m.ms < TargetMs && m.mb / sizeMb <= CopyTarget;
        out << QStringLiteral("  %1 ratio %2 to the plain step; target under %3 ms and at most "
                              "one copy in memory: %4\n")
                   .arg(QLatin1String(name), -44)
                   .arg(m.ms / base.ms, 0, 'f', 2)
                   .arg(TargetMs, 0, 'f', 0)
                   .arg(metText ? QStringLiteral("met") : QStringLiteral("NOT MET"));
    };
    out << QStringLiteral("Totals store with a %1 MB settings file (median of %2 runs, each in a "
                          "fresh process)\n").arg(sizeMb, 0, 'f', 1).arg(Rounds);
    line("plain read of the file's bytes", bytes);
    line("start-up (store made, CriarTotais, LerTotais)", read);
    target("start-up read", read, bytes);
    line("plain copy over the file, synced", copy);
    line("save at exit (GravarTotais)", save);
    target("save at exit", save, copy);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2)
        return oneStep(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return compare(QCoreApplication::applicationFilePath());
}
