// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score/placar.h"

#include <QTest>

#include <limits>

using Score::Placar;

namespace {

// Answers as the player clicks them: 'C' a right flag, 'E' a wrong one.
void responder(Placar &placar, const QString &respostas)
{
    // Every character is one click: only 'C' is registered as right, so any other character counts
    // as a wrong answer, and an empty string registers nothing.
    for (const QChar r : respostas)
        placar.registar(r == u'C');
}

} // namespace

// Checks Placar's two counter pairs: the session pair (answers, right answers) and the running
// totals, which each click raises together.
class TestPlacar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAtZero();
    void countsEveryClick_data();
    void countsEveryClick();
    void resetKeepsTotals();
    void texts_data();
    void texts();
    void countersWrap_data();
    void countersWrap();
};

void TestPlacar::startsAtZero()
{
    // A default-constructed Placar starts with all four counters at zero, and both texts show "0 /
    // 0".
    const Placar placar;
    QCOMPARE(placar.RespostasSessao(), 0);
    QCOMPARE(placar.CertasSessao(), 0);
    QCOMPARE(placar.RespostasTotal(), 0);
    QCOMPARE(placar.CertasTotal(), 0);
    QCOMPARE(placar.textoJogo(), QStringLiteral("Jogo: 0 / 0"));
    QCOMPARE(placar.textoTotal(), QStringLiteral("Total: 0 / 0"));
}

void TestPlacar::countsEveryClick_data()
{
    QTest::addColumn<QString>("respostas");
    QTest::addColumn<int>("respostasSessao");
    QTest::addColumn<int>("certasSessao");

    QTest::newRow("no answer") << "" << 0 << 0;
    QTest::newRow("one right") << "C" << 1 << 1;
    QTest::newRow("one wrong") << "E" << 1 << 0;
    QTest::newRow("wrong then right") << "EC" << 2 << 1;
    QTest::newRow("right clicked twice") << "CC" << 2 << 2;
    // Twenty clicks, twelve of them 'C', so the session reads 20 answers and 12 right.
    QTest::newRow("a whole game") << "CCECEEECCCCECECCEECC" << 20 << 12;
}

// Both pairs move together: the totals rise by exactly what the run adds.
void TestPlacar::countsEveryClick()
{
    QFETCH(QString, respostas);
    QFETCH(int, respostasSessao);
    QFETCH(int, certasSessao);

    Placar placar;
    // Stored totals of 10 answers and 7 right. The row "EC", for example, should end at totals of
    // 12 and 8.
    placar.definirTotais(10, 7);
    responder(placar, respostas);

    QCOMPARE(placar.RespostasSessao(), respostasSessao);
    QCOMPARE(placar.CertasSessao(), certasSessao);
    QCOMPARE(placar.RespostasTotal(), 10 + respostasSessao);
    QCOMPARE(placar.CertasTotal(), 7 + certasSessao);
}

void TestPlacar::resetKeepsTotals()
{
    Placar placar;
    placar.definirTotais(10, 7);
    responder(placar, QStringLiteral("CEC"));
    // zerarSessao clears only the session pair. The "CEC" run has already added 3 answers and 2
    // right ones to the totals, so 13 and 9 remain.
    placar.zerarSessao();

    QCOMPARE(placar.RespostasSessao(), 0);
    QCOMPARE(placar.CertasSessao(), 0);
    QCOMPARE(placar.RespostasTotal(), 13);
    QCOMPARE(placar.CertasTotal(), 9);

    responder(placar, QStringLiteral("E"));
    QCOMPARE(placar.textoJogo(), QStringLiteral("Jogo: 0 / 1"));
    // The text puts the right count first. One more wrong click moves the total from 9 / 13 to 9 /
    // 14.
    QCOMPARE(placar.textoTotal(), QStringLiteral("Total: 9 / 14"));
}

void TestPlacar::texts_data()
{
    QTest::addColumn<int>("respostasTotal");
    QTest::addColumn<int>("certasTotal");
    QTest::addColumn<QString>("respostas");
    QTest::addColumn<QString>("jogo");
    QTest::addColumn<QString>("total");

    QTest::newRow("stored 10/7, one wrong") << 10 << 7 << "E" << "Jogo: 0 / 1" << "Total: 7 / 11";
    QTest::newRow("before any answer") << 10 << 7 << "" << "Jogo: 0 / 0" << "Total: 7 / 10";
    QTest::newRow("first run, one right") << 0 << 0 << "C" << "Jogo: 1 / 1" << "Total: 1 / 1";
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int. With no
    // clicks the total reads right answers first: "-2147483648 / -1".
    QTest::newRow("negative total") << -1 << -2147483647 - 1 << ""
                                    << "Jogo: 0 / 0" << "Total: -2147483648 / -1";
    // 1234567 + 2 answers and 1000000 + 1 right, printed without thousands separators.
    QTest::newRow("no grouping") << 1234567 << 1000000 << "CE"
                                 << "Jogo: 1 / 2" << "Total: 1000001 / 1234569";
}

// Correct count first, plain decimal with "-" for negatives.
void TestPlacar::texts()
{
    QFETCH(int, respostasTotal);
    QFETCH(int, certasTotal);
    QFETCH(QString, respostas);
    QFETCH(QString, jogo);
    QFETCH(QString, total);

    Placar placar;
    placar.definirTotais(respostasTotal, certasTotal);
    responder(placar, respostas);
    QCOMPARE(placar.textoJogo(), jogo);
    QCOMPARE(placar.textoTotal(), total);
}

void TestPlacar::countersWrap_data()
{
    constexpr int maximo = std::numeric_limits<qint32>::max();
    constexpr int minimo = std::numeric_limits<qint32>::min();
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");

    // One right click adds 1 to both totals, so the largest qint32 wraps to the smallest.
    QTest::newRow("2147483647 + 1") << maximo << minimo;
    QTest::newRow("-1 + 1") << -1 << 0;
    QTest::newRow("-2147483648 + 1") << minimo << minimo + 1;
}

// 32-bit two's complement, no overflow test (and no UB: this runs under UBSan).
void TestPlacar::countersWrap()
{
    QFETCH(int, antes);
    QFETCH(int, depois);

    Placar placar;
    // Both totals start equal, so after one right click they stay equal, and the single %1 in the
    // expected text serves for both.
    placar.definirTotais(antes, antes);
    placar.registar(true);
    QCOMPARE(placar.RespostasTotal(), depois);
    QCOMPARE(placar.CertasTotal(), depois);
    // The text must show the wrapped value, not a clamped or widened one.
    QCOMPARE(placar.textoTotal(),
             QStringLiteral("Total: %1 / %1").arg(depois));
}

// The tests need no GUI, only the core application and its event loop.
QTEST_GUILESS_MAIN(TestPlacar)
#include "tst_placar.moc"
