// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory benchmark, measured against a bare Qt window of the same
// size in the same run.
//
// Start-up: how long from launching a process until its window has been
// painted, for the game's title screen and, as baselines, for a bare window,
// empty and with one line of text (any window with text pays for loading the
// system's fonts once). Each kind is launched many times in fresh processes,
// in turn, and the medians are compared. The game starts as main() starts it:
// its application object, the desktop integration (with the toolkit's
// translation), then the start-up object.
//
// Memory: the resident set of the game on its painted title screen, after the
// first question is shown and with the list window open and scrolled to its
// last row, against the bare empty window, at scale factors 1 and 2. For
// scale, two bare windows with a line of text each, the sizes of the game's
// two windows, show what the toolkit alone needs once the list is open.
//
//   bench_startup                        run both comparisons and print them
//   bench_startup bare|text|game         (internal) one timed launch
//   bench_startup rss-bare|rss-text|rss-two|rss-game
//                                        (internal) one launch that reports
//                                        its resident memory at each stage

#include "app/application.h"
#include "app/desktop.h"
#include "app/program.h"
#include "ui/texts.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 51;
constexpr int MemoryRounds = 3;
constexpr double StartupTarget = 1.15;   // at most this times the window with text
constexpr double MemoryTargetMb = 10.0;  // at most this much above the bare window

// One launch's steps, each run once the widget it waits for has painted: the
// step's action, then a wait for the next paint of its widget, then report.
class Run : public QObject
{
public:
    struct Stage
    {
        const char *name;
        std::function<QWidget *()> action; // does the step, returns the widget to watch
    };

    Run(std::vector<Stage> stages, std::function<void(const char *)> report)
        : m_stages(std::move(stages))
        , m_report(std::move(report))
    {
    }

    void startUp() { next(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_watched) {
            m_watched->removeEventFilter(this);
            m_watched = nullptr;
            // Reported once the paint has finished and reached the screen.
            QMetaObject::invokeMethod(this, [this] {
                m_report(m_stages[m_current].name);
                ++m_current;
                next();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void next()
    {
        if (m_current == m_stages.size()) {
            QCoreApplication::quit();
            return;
        }
        m_watched = m_stages[m_current].action();
        m_watched->installEventFilter(this);
    }

    std::vector<Stage> m_stages;
    std::function<void(const char *)> m_report;
    std::size_t m_current = 0;
    QWidget *m_watched = nullptr;
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void reportPaint(const char *)
{
    std::puts("painted");
    std::fflush(stdout);
}

void reportMemory(const char *stage)
{
    std::printf("rss %s %ld\n", stage, residentKb());
    std::fflush(stdout);
}

enum class Kind { Bare, WithText, Game, MemoryBare, MemoryText, MemoryTwo, MemoryGame };

int oneLaunch(int argc, char *argv[], Kind kind)
{
    const bool game = kind == Kind::Game || kind == Kind::MemoryGame;
    const bool memory = kind == Kind::MemoryBare || kind == Kind::MemoryText
                         || kind == Kind::MemoryTwo || kind == Kind::MemoryGame;
    const bool withText =
        kind == Kind::WithText || kind == Kind::MemoryText || kind == Kind::MemoryTwo;

    // The game starts as main() starts it; the baselines are plain Qt.
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(Texts::ApplicationTitle);
    std::unique_ptr<QApplication> app = game ? std::make_unique<Application>(argc, argv)
                                             : std::make_unique<QApplication>(argc, argv);
    if (game)
        integrateWithDesktop();

    std::unique_ptr<Program> program;
    std::unique_ptr<QWidget> plain, second;
    std::vector<Run::Stage> stages;
    if (game) {
        program = std::make_unique<Program>();
        stages.push_back({"title", [&]() -> QWidget * {
            program->show();
            return &program->frmP();
        }});
    } else {
        plain = std::make_unique<QWidget>();
        plain->setFixedSize(633, 364);
        if (withText)
            new QLabel(Texts::ApplicationTitle, plain.get());
        stages.push_back({"bare", [&]() -> QWidget * {
            plain->show();
            return plain.get();
        }});
    }
    if (kind == Kind::MemoryTwo) {
        second = std::make_unique<QWidget>();
        second->setFixedSize(TfrmLista::Width, TfrmLista::Height);
        new QLabel(Texts::ListTitle, second.get());
        stages.push_back({"two", [&]() -> QWidget * {
            second->show();
            return second.get();
        }});
    }
    if (kind == Kind::MemoryGame) {
        stages.push_back({"question", [&]() -> QWidget * {
            program->frmP().btJogarClick();
            return program->frmP().findChild<QWidget *>(QStringLiteral("Image1"));
        }});
        auto *gridView = program->frmP().frmLista().findChild<QTableView *>(QStringLiteral("GL"));
        stages.push_back({"list-open", [&, gridView]() -> QWidget * {
            program->frmP().frmLista().show();
            return gridView->viewport();
        }});
        stages.push_back({"list", [gridView]() -> QWidget * {
            gridView->scrollToBottom();
            return gridView->viewport();
        }});
    }

    Run runner(std::move(stages), memory ? reportMemory : reportPaint);
    runner.startUp();
    app->exec();
    return 0;
}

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

// Median resident memory in MB at each stage that the launches of one kind report.
std::map<QByteArray, double> memory(const QString &program, const QString &kind,
                                     const QProcessEnvironment &env, const QByteArray &lastOne)
{
    std::map<QByteArray, std::vector<double>> measures;
    for (int i = 0; i < MemoryRounds; ++i) {
        const QByteArray out = launch(program, kind, env, "rss " + lastOne + ' ');
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3 && fields[0] == "rss")
                measures[fields[1]].push_back(fields[2].toDouble() / 1024.0);
        }
    }
    std::map<QByteArray, double> medians;
    for (const auto &[stage, values] : measures)
        medians[stage] = median(values);
    return medians;
}

bool compareMemory(const QString &program, QProcessEnvironment env, QTextStream &out)
{
    struct Line
    {
        const char *kind;  // which launches
        const char *stage; // which of their reports
        const char *name;
        bool target;         // held to the target
    };
    const Line lines[] = {
        {"rss-text", "bare", "bare Qt window, one line of text", false},
        {"rss-two", "two", "two bare windows with text", false},
        {"rss-game", "title", "title screen", true},
        {"rss-game", "question", "after the first question", true},
        {"rss-game", "list", "list window scrolled to the end", true},
    };
    const char *const scales[] = {"1", "2"};
    std::map<QByteArray, std::map<QByteArray, double>> measures[2];
    for (int e = 0; e < 2; ++e) {
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scales[e]));
        measures[e]["rss-bare"] = memory(program, QStringLiteral("rss-bare"), env, "bare");
        measures[e]["rss-text"] = memory(program, QStringLiteral("rss-text"), env, "bare");
        measures[e]["rss-two"] = memory(program, QStringLiteral("rss-two"), env, "two");
        measures[e]["rss-game"] = memory(program, QStringLiteral("rss-game"), env, "list");
    }

    bool allItems = true;
    out << "Resident memory (median of " << MemoryRounds << " launches)"
        << "     scale 1           scale 2\n"
        << QStringLiteral("  %1  %2 MB           %3 MB\n")
               .arg(QStringLiteral("bare Qt window, empty"), -32)
               .arg(measures[0]["rss-bare"]["bare"], 6, 'f', 1)
               .arg(measures[1]["rss-bare"]["bare"], 6, 'f', 1);
    for (const Line &l : lines) {
        QString line = QStringLiteral("  %1").arg(QString::fromLatin1(l.name), -32);
        for (int e = 0; e < 2; ++e) {
            const double mb = measures[e][l.kind][l.stage];
            const double above = mb - measures[e]["rss-bare"]["bare"];
            if (l.target)
                allItems = allItems && above <= MemoryTargetMb;
            const QString difference =
                QStringLiteral("(%1%2)").arg(above < 0 ? "" : "+").arg(above, 0, 'f', 1);
            line += QStringLiteral("  %1 MB %2").arg(mb, 6, 'f', 1).arg(difference, -8);
        }
        out << line.trimmed().prepend(QStringLiteral("  ")) << '\n';
    }
    out << QStringLiteral("  target: the game at most %1 MB above the empty window at each stage: %2\n")
               .arg(MemoryTargetMb, 0, 'f', 0).arg(metText(allItems));
    return allItems;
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
            {"rss-bare", Kind::MemoryBare},
            {"rss-text", Kind::MemoryText},
            {"rss-two", Kind::MemoryTwo},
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
