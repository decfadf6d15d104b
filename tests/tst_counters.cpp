// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretest.h"
#include "score/counters.h"

#include <QTest>

#include <limits>

using Score::Counters;

// Data-driven QTest cases for Score::Counters, which keeps a pair of counts for the current run
// and a pair of totals. Each case builds a fresh Counters, seeds the totals with setTotals, feeds
// clicks through answer() from scoretest.h, and then checks the four accessors and the two texts.
// The cases cover how the run and total pairs move together, how resetRun clears only the run, how
// the texts are laid out, and how 32-bit totals wrap. No window is needed, so the suite runs under
// QTEST_GUILESS_MAIN.
class TestCounters : public QObject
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

void TestCounters::startsAtZero()
{
    // A default-built Counters starts with all four counts at zero, and both texts show "0 / 0".
    const Counters counters;
    QCOMPARE(counters.RespostasSessao(), 0);
    QCOMPARE(counters.CertasSessao(), 0);
    QCOMPARE(counters.RespostasTotal(), 0);
    QCOMPARE(counters.CertasTotal(), 0);
    QCOMPARE(counters.runText(), QStringLiteral("Jogo: 0 / 0"));
    QCOMPARE(counters.totalText(), QStringLiteral("Total: 0 / 0"));
}

void TestCounters::countsEveryClick_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("runAnswers");
    QTest::addColumn<int>("runRight");

    // An empty string makes answer() loop zero times, so only the seeded totals remain.
    QTest::newRow("no answer") << "" << 0 << 0;
    QTest::newRow("one right") << "C" << 1 << 1;
    QTest::newRow("one wrong") << "E" << 1 << 0;
    QTest::newRow("wrong then right") << "EC" << 2 << 1;
    QTest::newRow("right clicked twice") << "CC" << 2 << 2;
    // The 20 clicks hold 12 'C', so the run reads 20 answers and 12 right, and the totals read 30
    // and 19.
    QTest::newRow("a whole game") << "CCECEEECCCCECECCEECC" << 20 << 12;
}

// Both pairs move together: the totals rise by exactly what the run adds.
void TestCounters::countsEveryClick()
{
    QFETCH(QString, answers);
    QFETCH(int, runAnswers);
    QFETCH(int, runRight);

    Counters counters;
    counters.setTotals(10, 7);
    answer(counters, answers);

    QCOMPARE(counters.RespostasSessao(), runAnswers);
    QCOMPARE(counters.CertasSessao(), runRight);
    QCOMPARE(counters.RespostasTotal(), 10 + runAnswers);
    QCOMPARE(counters.CertasTotal(), 7 + runRight);
}

void TestCounters::resetKeepsTotals()
{
    Counters counters;
    counters.setTotals(10, 7);
    answer(counters, QStringLiteral("CEC"));
    // After "CEC" the totals are 13 (10+3) and 9 (7+2); resetRun zeroes only the run pair, leaving
    // those totals in place.
    counters.resetRun();

    QCOMPARE(counters.RespostasSessao(), 0);
    QCOMPARE(counters.CertasSessao(), 0);
    QCOMPARE(counters.RespostasTotal(), 13);
    QCOMPARE(counters.CertasTotal(), 9);

    answer(counters, QStringLiteral("E"));
    // Each text puts the right count before the answer count, so one wrong click after the reset
    // reads "0 / 1" for the run and "9 / 14" for the total.
    QCOMPARE(counters.runText(), QStringLiteral("Jogo: 0 / 1"));
    QCOMPARE(counters.totalText(), QStringLiteral("Total: 9 / 14"));
}

void TestCounters::texts_data()
{
    QTest::addColumn<int>("totalAnswers");
    QTest::addColumn<int>("totalRight");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("total");

    // most is 2147483647, the largest qint32.
    constexpr int most = std::numeric_limits<qint32>::max();
    QTest::newRow("stored 10/7, one wrong") << 10 << 7 << "E" << "Jogo: 0 / 1" << "Total: 7 / 11";
    QTest::newRow("before any answer") << 10 << 7 << "" << "Jogo: 0 / 0" << "Total: 7 / 10";
    QTest::newRow("first run, nothing answered") << 0 << 0 << "" << "Jogo: 0 / 0" << "Total: 0 / 0";
    QTest::newRow("first run, one right") << 0 << 0 << "C" << "Jogo: 1 / 1" << "Total: 1 / 1";
    QTest::newRow("first run, wrong then right") << 0 << 0 << "EC" << "Jogo: 1 / 2" << "Total: 1 / 2";
    QTest::newRow("first run, right twice") << 0 << 0 << "CC" << "Jogo: 2 / 2" << "Total: 2 / 2";
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in int
    // before it is negated; the total text shows the right count first, so the minimum comes
    // before -1.
    QTest::newRow("negative total") << -1 << -2147483647 - 1 << ""
                                    << "Jogo: 0 / 0" << "Total: -2147483648 / -1";
    // 4294967295 in the store is read as -1.
    QTest::newRow("-1 answers shows -1") << -1 << 0 << "" << "Jogo: 0 / 0" << "Total: 0 / -1";
    // One wrong click adds one to the -1 answer total, which gives 0, while the right total stays
    // 0.
    QTest::newRow("-1 answers and one wrong wraps to 0") << -1 << 0 << "E"
                                                          << "Jogo: 0 / 1" << "Total: 0 / 0";
    // One right click takes both totals from 2147483647 to -2147483648.
    QTest::newRow("2147483647 and one right wraps") << most << most << "C"
                                                    << "Jogo: 1 / 1" << "Total: -2147483648 / -2147483648";
    QTest::newRow("both negative") << -1 << -2 << "" << "Jogo: 0 / 0" << "Total: -2 / -1";
    // The totals 1234569 and 1000001 print without thousands separators.
    QTest::newRow("no grouping") << 1234567 << 1000000 << "CE"
                                 << "Jogo: 1 / 2" << "Total: 1000001 / 1234569";
}

// Correct count first, plain decimal with "-" for negatives, totals that wrap
// as 32-bit numbers.
void TestCounters::texts()
{
    QFETCH(int, totalAnswers);
    QFETCH(int, totalRight);
    QFETCH(QString, answers);
    QFETCH(QString, game);
    QFETCH(QString, total);

    Counters counters;
    counters.setTotals(totalAnswers, totalRight);
    answer(counters, answers);
    QCOMPARE(counters.runText(), game);
    QCOMPARE(counters.totalText(), total);
}

void TestCounters::countersWrap_data()
{
    constexpr int most = std::numeric_limits<qint32>::max();
    constexpr int least = std::numeric_limits<qint32>::min();
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("2147483647 + 1") << most << least;
    QTest::newRow("-1 + 1") << -1 << 0;
    QTest::newRow("-2147483648 + 1") << least << least + 1;
}

// 32-bit two's complement, no overflow test (and no UB: this runs under UBSan).
void TestCounters::countersWrap()
{
    QFETCH(int, before);
    QFETCH(int, after);

    Counters counters;
    // Both totals are seeded with the same value, so the single right click must move each of them
    // to the same 'after' value.
    counters.setTotals(before, before);
    counters.record(true);
    QCOMPARE(counters.RespostasTotal(), after);
    QCOMPARE(counters.CertasTotal(), after);
    QCOMPARE(counters.totalText(),
             QStringLiteral("Total: %1 / %1").arg(after));
}

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
