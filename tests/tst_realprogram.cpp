// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program as a desktop meets it when things go wrong around it:
// signals by the thousand, the X server killed under it, a Wayland desktop.

#include "testfolder.h"
#include "writes.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

class TestRealProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void realProgramEndsAfterAFloodOfSignals();
    void realProgramSavesWhenTheDisplayDies();
    void realProgramRunsThroughXOnAWaylandDesktop();

private:
    QString filePath() const { return m_folder->filePath(); }

    std::unique_ptr<TestFolder> m_folder;
};

void TestRealProgram::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
}

// Signals by the thousand while start-up waits for another copy's lock on the
// store: they fill the signal pipe, yet the program neither hangs in its
// signal handler nor misses the request to end.
void TestRealProgram::realProgramEndsAfterAFloodOfSignals()
{
    const QString lockName = m_folder->lockFile();
    QVERIFY(QDir().mkpath(QFileInfo(lockName).path()));
    QLockFile otherCopy(lockName);
    QVERIFY(otherCopy.tryLock(5000));
    Writes lockLookedAt(lockName);

    QProcess game;
    QProcessEnvironment env = m_folder->programEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    // It reads who holds the lock only while it waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(lockLookedAt.openings() > 0, 30000);

    const pid_t pid = pid_t(game.processId());
    for (int i = 0; i < 2000; ++i) {
        if (::kill(pid, i % 2 ? SIGTERM : SIGHUP) != 0)
            break;
        QThread::usleep(20);
    }
    otherCopy.unlock();

    const bool finished = game.waitForFinished(30000);
    if (!finished)
        game.kill(); // hung in the signal handler: only SIGKILL ends it
    QVERIFY(finished);
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

// The screen as the server shows it once it has changed from `before` and
// holds still; empty if it does not within the time.
static QByteArray nextScreen(const XServer &x, const QByteArray &before)
{
    QByteArray last;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const QByteArray now = x.pixels();
        if (!now.isEmpty() && now != before && now == last)
            return now;
        last = now;
        QTest::qWait(50);
    }
    return {};
}

// The real program on a real X server that is killed under it, as a log-out
// without a session manager or a dropped forwarded connection does: Qt ends
// the program through exit(), and the answer the player gave is saved.
void TestRealProgram::realProgramSavesWhenTheDisplayDies()
{
    XServer x;
    QVERIFY2(!x.display().isEmpty(), "Xvfb did not start");
    Writes seen(filePath());
    const QByteArray empty = x.pixels();

    QProcess game;
    QProcessEnvironment env = m_folder->programEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(x.display()));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());

    // The title screen, then a question, then an answer: each one seen on the
    // screen before the next key, so the program has taken the key.
    const QByteArray title = nextScreen(x, empty);
    QVERIFY2(!title.isEmpty(), game.readAllStandardError().constData());
    QVERIFY(x.key(QStringLiteral("Return")));
    const QByteArray question = nextScreen(x, title);
    QVERIFY(!question.isEmpty());
    QVERIFY(x.key(QStringLiteral("1")));
    QVERIFY(!nextScreen(x, question).isEmpty());
    const int before = seen.count();

    x.kill();
    const bool finished = game.waitForFinished(30000);
    if (!finished)
        game.kill();
    QVERIFY(finished);
    QCOMPARE(seen.count() - before, 1);
    QCOMPARE(m_folder->totals().first, QStringLiteral("1"));
}

// On a Wayland desktop that also has an X server (XWayland), the program
// shows its windows through X, where the window manager keeps their size
// fixed, rather than with the title bar Qt draws on Wayland, whose maximize
// button some compositors answer by ending the connection. A headless weston
// stands in for the desktop and Xvfb for XWayland.
void TestRealProgram::realProgramRunsThroughXOnAWaylandDesktop()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = QStringLiteral("wayland-quorbel");
    QProcess weston;
    QProcessEnvironment westonEnv = QProcessEnvironment::systemEnvironment();
    westonEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    weston.setProcessEnvironment(westonEnv);
    weston.start(QStringLiteral("weston"), {QStringLiteral("--backend=headless-backend.so"),
                                           QStringLiteral("--socket=") + socket,
                                           QStringLiteral("--idle-time=0")});
    QVERIFY2(weston.waitForStarted(), "weston did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.filePath(socket)), 30000);

    XServer x;
    QVERIFY2(!x.display().isEmpty(), "Xvfb did not start");
    const QByteArray empty = x.pixels();

    QProcess game;
    QProcessEnvironment env = m_folder->programEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(x.display()));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());

    const bool shownThroughX = !nextScreen(x, empty).isEmpty();
    QCOMPARE(::kill(pid_t(game.processId()), SIGTERM), 0);
    QVERIFY(game.waitForFinished(30000));
    weston.terminate();
    weston.waitForFinished(30000);
    QVERIFY2(shownThroughX, game.readAllStandardError().constData());
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
