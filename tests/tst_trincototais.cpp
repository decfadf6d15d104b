// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score/totaisstore.h"
#include "totaisteste.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <chrono>
#include <memory>
#include <thread>

using Score::Placar;
using Score::TotaisStore;

// The lock that one copy of the game holds while it saves: a lock file left
// behind never blocks a save, and a live one is waited for only briefly.
class TestTrincoTotais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void leftoverLockDoesNotBlock_data();
    void leftoverLockDoesNotBlock();
    void liveLockIsWaitedForBriefly();

private:
    std::unique_ptr<PastaDeTeste> m_pasta;
};

void TestTrincoTotais::init()
{
    m_pasta = std::make_unique<PastaDeTeste>();
    QVERIFY(m_pasta->valida());
}

void TestTrincoTotais::cleanup()
{
    m_pasta.reset();
}

void TestTrincoTotais::leftoverLockDoesNotBlock_data()
{
    // What a real lock of this process says, to stand for a copy still running.
    QTemporaryDir pasta;
    QLockFile modelo(pasta.filePath(QStringLiteral("modelo.lock")));
    QVERIFY(modelo.tryLock(0));
    QFile ficheiro(pasta.filePath(QStringLiteral("modelo.lock")));
    QVERIFY(ficheiro.open(QIODevice::ReadOnly));
    const QByteArray vivo = ficheiro.readAll();
    QVERIFY(!vivo.isEmpty());

    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("idadeSegundos");
    QTest::addColumn<bool>("legivel");
    QTest::newRow("empty") << QByteArray() << 0 << true;
    QTest::newRow("not a lock") << QByteArray("\x01\x02lixo") << 0 << true;
    QTest::newRow("not readable") << QByteArray() << 0 << false;
    QTest::newRow("a running copy's, 10 s old") << vivo << 10 << true;
}

// A lock file left by a copy killed while taking it (empty, or half written),
// one that cannot be read, or one older than a few seconds: the save takes the
// lock and goes on.
void TestTrincoTotais::leftoverLockDoesNotBlock()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, idadeSegundos);
    QFETCH(bool, legivel);

    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("C"));

    QFile trinco(m_pasta->trinco());
    QVERIFY(trinco.open(QIODevice::WriteOnly));
    QCOMPARE(trinco.write(conteudo), conteudo.size());
    QVERIFY(trinco.flush()); // before the time is set, or the write would reset it
    QVERIFY(trinco.setFileTime(QDateTime::currentDateTime().addSecs(-idadeSegundos),
                               QFileDevice::FileModificationTime));
    trinco.close();
    if (!legivel)
        QVERIFY(trinco.setPermissions({}));

    QCOMPARE(erroDe([&] { store.GravarTotais(placar); }), QStringLiteral("(no error)"));
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("11"));
    QVERIFY(!trinco.exists());
}

// A copy that holds the lock is waited for, and a save is not kept waiting
// for long: it fails, with the store unchanged, and works once the lock goes.
void TestTrincoTotais::liveLockIsWaitedForBriefly()
{
    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    const QByteArray antes = m_pasta->conteudo();
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("C"));

    const QString nomeTrinco = m_pasta->trinco();
    QLockFile outraCopia(nomeTrinco);
    QVERIFY(outraCopia.tryLock(0));
    QElapsedTimer relogio;
    relogio.start();
    QCOMPARE(erroDe([&] { store.GravarTotais(placar); }), FalhaEscrever);
    QCOMPARE_LT(relogio.elapsed(), 4000); // about 2 s, never the old 10 s freeze
    QCOMPARE(m_pasta->conteudo(), antes);

    // Released while the save waits: the save takes it.
    std::thread largar([&outraCopia] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        outraCopia.unlock();
    });
    const QString erro = erroDe([&] { store.GravarTotais(placar); });
    largar.join();
    QCOMPARE(erro, QStringLiteral("(no error)"));
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("11"));
}

QTEST_GUILESS_MAIN(TestTrincoTotais)
#include "tst_trincototais.moc"
