// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretest.h"
#include "testfolder.h"
#include "score/totalsstore.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <chrono>
#include <memory>
#include <thread>

using Score::Counters;
using Score::TotalsStore;

// The lock that one copy of the game holds while it saves: a lock file left
// behind never blocks a save, and a live one is waited for only briefly.
class TestTotalsLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void leftoverLockDoesNotBlock_data();
    void leftoverLockDoesNotBlock();
    void liveLockIsWaitedForBriefly();
    void endingWithoutThePlayerWaitsForALiveLock();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestTotalsLock::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
}

void TestTotalsLock::cleanup()
{
    m_folder.reset();
}

void TestTotalsLock::leftoverLockDoesNotBlock_data()
{
    // What a real lock of this process says, to stand for a copy still running.
    const TestFolder folder;
    const QString patternFile = folder.path() + QStringLiteral("/modelo.lock");
    QLockFile pattern(patternFile);
    QVERIFY(pattern.tryLock(0));
    QFile filePath(patternFile);
    QVERIFY(filePath.open(QIODevice::ReadOnly));
    const QByteArray live = filePath.readAll();
    QVERIFY(!live.isEmpty());

    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << QByteArray() << 0 << true;
    QTest::newRow("not a lock") << QByteArray("\x01\x02lixo") << 0 << true;
    QTest::newRow("not readable") << QByteArray() << 0 << false;
    QTest::newRow("a running copy's, 10 s old") << live << 10 << true;
}

// A lock file left by a copy killed while taking it (empty, or half written),
// one that cannot be read, or one older than a few seconds: the save takes the
// lock and goes on.
void TestTotalsLock::leftoverLockDoesNotBlock()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, readable);

    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("C"));

    QFile lockFile(m_folder->lockFile());
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(content), content.size());
    QVERIFY(lockFile.flush()); // before the time is set, or the write would reset it
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                               QFileDevice::FileModificationTime));
    lockFile.close();
    if (!readable)
        QVERIFY(lockFile.setPermissions({}));

    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), QStringLiteral("(no error)"));
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("11"));
    QVERIFY(!lockFile.exists());
}

// A copy that holds the lock is waited for, and a save is not kept waiting
// for long: it fails, with the store unchanged, and works once the lock goes.
void TestTotalsLock::liveLockIsWaitedForBriefly()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    const QByteArray before = m_folder->content();
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("C"));

    const QString lockFileName = m_folder->lockFile();
    QLockFile otherCopy(lockFileName);
    QVERIFY(otherCopy.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), WriteFailure);
    QCOMPARE_LT(clock.elapsed(), 4000); // about 2 s, never the old 10 s freeze
    QCOMPARE(m_folder->content(), before);

    // Released while the save waits: the save takes it.
    std::thread release([&otherCopy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        otherCopy.unlock();
    });
    const QString error = errorOf([&] { store.GravarTotais(counters); });
    release.join();
    QCOMPARE(error, QStringLiteral("(no error)"));
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("11"));
}

// Ending without the player (a stop signal, the session's end), a save waits
// out another copy that holds the lock as long as a live one can: here one
// stuck for 3 s in a slow disk's sync.
void TestTotalsLock::endingWithoutThePlayerWaitsForALiveLock()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));
    store.waitAsLongAsALockCanLive();

    QLockFile otherCopy(m_folder->lockFile());
    QVERIFY(otherCopy.tryLock(0));
    std::thread slowSync([&otherCopy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        otherCopy.unlock();
    });
    const QString error = errorOf([&] { store.GravarTotais(counters); });
    slowSync.join();
    QCOMPARE(error, QStringLiteral("(no error)"));
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("12"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("8"));
}

QTEST_GUILESS_MAIN(TestTotalsLock)
#include "tst_totalslock.moc"
