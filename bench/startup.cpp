// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory benchmark: the game against bare Qt windows, measured in
// the same run.
//
// Start-up: how long from launching a process until its window has been
// painted, for the game's title screen and, as baselines, for a bare window,
// empty and with one line of text (any window with text pays for loading the
// system's fonts once). Each kind is launched many times in fresh processes,
// in turn, and the medians are compared. The game starts as main() starts it:
// its application object, the desktop integration (with the toolkit's
// translation), then the start-up object.
//
// Memory: the resident set of the game at three stages (its painted title
// screen, the first question shown, the list window opened from there and
// scrolled to its last row) against a floor, what the toolkit alone costs:
// bare Qt windows of the same number and sizes as the game's windows at that
// stage, each with a line of text in the toolkit's default font. At the title
// screen and after the question the floor is one window the size of the main
// window (painted again for the question); with the list open it is that
// window and a dialog the size of the list window, owned by it and opened
// modal as the game opens its list (then painted again for the scroll). The
// floor's and the game's launches alternate, at scale factors 1 and 2, and
// the medians of each stage are compared: the target is the game at most
// 6 MB above the floor at every stage and both scales.
//
//   bench_startup                        run both comparisons and print them
//   bench_startup bare|text|game         (internal) one timed launch
//   bench_startup rss-floor|rss-game     (internal) one launch that reports
//                                        its resident memory at each stage

#include "launch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int Rounds = 51;
constexpr int MemoryRounds = 3;
constexpr double StartupTarget = 1.15;   // at most this times the window with text
constexpr double MemoryTargetMb = 6.0;   // at most this much above the floor

// The stages compared for memory, as both kinds of launch report them. Each
// also reports "list-open", the list shown before it is scrolled.
struct MemoryStage
{
    const char *stage;
    const char *name;
};
const MemoryStage MemoryStages[] = {
    {"title", "title screen"},
    {"question", "after the first question"},
    {"list", "list window scrolled to the end"},
};

QByteArray launch(const QString &program, const QString &kind, const QProcessEnvironment &env,
                  const QByteArray &until, double *ms = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {kind});
    QByteArray out;
    while (process.waitForReadyRead(10000)) {
        out += process.readAllStandardOutput();
        if (out.contains(until))
            break;
    }
    if (ms)
        *ms = double(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    out += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !out.contains(until))
        qFatal("the %s launch failed", qPrintable(kind));
    return out;
}

double measureOnce(const QString &program, const QString &kind, const QProcessEnvironment &env)
{
    double ms = 0;
    launch(program, kind, env, "painted", &ms);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString metText(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("NOT MET");
}

bool compareStartup(const QString &program, const QProcessEnvironment &env, QTextStream &out)
{
    // One untimed launch of each warms the disk cache.
    for (const char *kind : {"bare", "text", "game"})
        measureOnce(program, QString::fromLatin1(kind), env);

    std::vector<double> bare, text, game;
    for (int i = 0; i < Rounds; ++i) {
        bare.push_back(measureOnce(program, QStringLiteral("bare"), env));
        text.push_back(measureOnce(program, QStringLiteral("text"), env));
        game.push_back(measureOnce(program, QStringLiteral("game"), env));
    }
    const double v = median(bare), t = median(text), j = median(game);
    const bool met = j / t <= StartupTarget;
    out << "Start-up until the first window is painted (median of " << Rounds << " launches)\n"
        << QStringLiteral("  bare Qt window, empty             %1 ms\n").arg(v, 7, 'f', 1)
        << QStringLiteral("  bare Qt window, one line of text  %1 ms\n").arg(t, 7, 'f', 1)
        << QStringLiteral("  Quorbel title screen              %1 ms\n").arg(j, 7, 'f', 1)
        << QStringLiteral("  ratio to the empty window         %1\n").arg(j / v, 7, 'f', 2)
        << QStringLiteral("  ratio to the window with text     %1   target at most %2: %3\n")
               .arg(j / t, 7, 'f', 2).arg(StartupTarget, 0, 'f', 2).arg(metText(met));
    return met;
}

using Figures = std::map<QByteArray, std::vector<double>>; // MB at each stage

// Adds one launch's reports ("rss STAGE KB") to the figures.
void addReports(const QByteArray &out, Figures &figures)
{
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields[0] == "rss")
            figures[fields[1]].push_back(fields[2].toDouble() / 1024.0);
    }
}

QString signedMb(double mb)
{
    return QStringLiteral("%1%2 MB").arg(mb < 0 ? "" : "+").arg(mb, 0, 'f', 1);
}

// The floor's and the game's launches in turn at one scale, then each
// stage's medians and difference; true if every stage met the target.
bool compareMemoryAt(const QString &program, QProcessEnvironment env, const char *scale,
                     QTextStream &out)
{
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    Figures floor, game;
    for (int i = 0; i < MemoryRounds; ++i) {
        addReports(launch(program, QStringLiteral("rss-floor"), env, "rss list "), floor);
        addReports(launch(program, QStringLiteral("rss-game"), env, "rss list "), game);
    }

    bool all = true;
    out << QStringLiteral("  %1%2  %3  %4\n")
               .arg(QStringLiteral("scale %1").arg(QString::fromLatin1(scale)), -32)
               .arg(QStringLiteral("game"), 9).arg(QStringLiteral("floor"), 9)
               .arg(QStringLiteral("above"), 8);
    for (const MemoryStage &s : MemoryStages) {
        const double g = median(game[s.stage]), f = median(floor[s.stage]);
        const bool met = g - f <= MemoryTargetMb;
        all = all && met;
        out << QStringLiteral("  %1%2 MB  %3 MB  %4  %5\n")
                   .arg(QString::fromLatin1(s.name), -32)
                   .arg(g, 6, 'f', 1).arg(f, 6, 'f', 1)
                   .arg(signedMb(g - f), 8).arg(metText(met));
    }
    out << QStringLiteral("  scale %1: %2\n")
               .arg(QString::fromLatin1(scale))
               .arg(all ? QStringLiteral("every stage met the target")
                        : QStringLiteral("NOT every stage met the target"));
    return all;
}

bool compareMemory(const QString &program, const QProcessEnvironment &env, QTextStream &out)
{
    out << "Resident memory (median of " << MemoryRounds << " launches each, floor and game in turn)\n"
        << "  floor: bare Qt windows of the game's number and sizes at that stage, each with\n"
        << "  a line of text; target: the game at most " << MemoryTargetMb
        << " MB above the floor at every stage\n";
    bool all = true;
    for (const char *scale : {"1", "2"}) {
        out << '\n';
        all = compareMemoryAt(program, env, scale, out) && all;
        out.flush();
    }
    return all;
}

int compare(const QString &program)
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QTextStream out(stdout);
    out << "Platform: " << env.value(QStringLiteral("QT_QPA_PLATFORM")) << "\n\n";
    out.flush();
    compareStartup(program, env, out);
    out << '\n';
    out.flush();
    compareMemory(program, env, out);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        const std::pair<const char *, Kind> kinds[] = {
            {"bare", Kind::Bare},
            {"text", Kind::WithText},
            {"game", Kind::Game},
            {"rss-floor", Kind::MemoryFloor},
            {"rss-game", Kind::MemoryGame},
        };
        for (const auto &[name, kind] : kinds) {
            if (qstrcmp(argv[1], name) == 0)
                return oneLaunch(argc, argv, kind);
        }
    }
    QCoreApplication app(argc, argv);
    return compare(QCoreApplication::applicationFilePath());
}
