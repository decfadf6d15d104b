// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/countries.h"
#include "quiz/deck.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using Quiz::Deck;

namespace {

// N is both the number of countries and the number of deck rows a deal fills.
constexpr int N = Catalogue::CountryCount;

// Returns -1 for text that is not an integer, such as "" or "old". This keeps a bad cell from
// posing as country 0, which is what toInt gives on failure.
int parseInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : -1;
}

// Deck rows of the wrong options of question r, at distances 20, 25 and 30.
std::array<int, 3> wrongRows(int r)
{
    // Rows below 100 take wrong options from later rows, and the rest from earlier rows, so every
    // source stays inside 0..196. For example, r=99 gives 119, 124, 129 and r=100 gives 80, 75,
    // 70.
    return r < 100 ? std::array<int, 3>{r + 20, r + 25, r + 30}
                   : std::array<int, 3>{r - 20, r - 25, r - 30};
}

} // namespace

// Tests Deck as two tables filled by deal. SG1 holds name and country index per row. SG2 repeats
// them, with the four option indices in columns 3 to 6 and the right slot in column 7.
class TestDeck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dealFillsBothTables_data();
    void dealFillsBothTables();
    void wrongOptionsComeFromFixedDistances_data();
    void wrongOptionsComeFromFixedDistances();
    void slotArrangementFollowsDraw();
    void questionReadsBackTheRow();
    void sameSeedSameDeal();
    void dealsAreUniform();
    void clockSeededDealsDiffer();
};

void TestDeck::dealFillsBothTables_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 42u, 2024u, 99991u})
        QTest::addRow("seed %u", seed) << seed;
}

// After any deal: the deck is a permutation with the matching names, every
// question is complete, and rows past the deck are empty whatever they held.
void TestDeck::dealFillsBothTables()
{
    QFETCH(unsigned, seed);
    Deck deck;
    // Every cell is prefilled with "old" so the last loop can prove that deal clears rows past N,
    // not merely that they start empty.
    for (int row = 0; row < Deck::TableRows; ++row) {
        for (int c = 0; c < Deck::SG1Columns; ++c)
            deck.SG1().setCell(c, row, QStringLiteral("old"));
        for (int c = 0; c < Deck::SG2Columns; ++c)
            deck.SG2().setCell(c, row, QStringLiteral("old"));
    }

    std::mt19937 gen(seed);
    deck.deal(gen);

    const auto &sg1 = deck.SG1();
    const auto &sg2 = deck.SG2();
    std::vector<int> dealt;
    for (int r = 0; r < N; ++r) {
        const int k = parseInt(sg1.cell(1, r));
        // The round trip through QString::number rejects forms like "05" or "+5" that toInt would
        // accept.
        QCOMPARE(sg1.cell(1, r), QString::number(k)); // plain decimal text
        QCOMPARE(sg1.cell(0, r), Catalogue::countryName(k));
        QCOMPARE(deck.Ordem().at(std::size_t(r)), k);
        dealt.push_back(k);

        QCOMPARE(sg2.cell(0, r), sg1.cell(0, r));
        QCOMPARE(sg2.cell(1, r), sg1.cell(1, r));
        QVERIFY(sg2.cell(2, r).isEmpty());
        QVERIFY(sg2.cell(8, r).isEmpty());
        std::vector<int> flags;
        for (int c = 3; c <= 6; ++c)
            flags.push_back(parseInt(sg2.cell(c, r)));
        const int d = parseInt(sg2.cell(7, r));
        QVERIFY(d >= 0 && d <= 3);
        // Column 7 names which of the four option columns holds the asked country.
        QCOMPARE(flags[std::size_t(d)], k); // the right flag is the asked country's
        std::sort(flags.begin(), flags.end());
        // After sorting, no two neighbours are equal, so the four options are distinct.
        QVERIFY(std::adjacent_find(flags.begin(), flags.end()) == flags.end());
        QVERIFY(flags.front() >= 0 && flags.back() < N);
    }
    // Sorted dealt indices equal 0..N-1 exactly when each country was dealt once.
    std::sort(dealt.begin(), dealt.end());
    for (int k = 0; k < N; ++k)
        QCOMPARE(dealt[std::size_t(k)], k);

    for (int r = N; r < Deck::TableRows; ++r) {
        for (int c = 0; c < Deck::SG1Columns; ++c)
            QVERIFY(sg1.cell(c, r).isEmpty());
        for (int c = 0; c < Deck::SG2Columns; ++c)
            QVERIFY(sg2.cell(c, r).isEmpty());
    }
}

void TestDeck::wrongOptionsComeFromFixedDistances_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("sources");
    QTest::newRow("first question") << 0 << QList<int>{20, 25, 30};
    QTest::newRow("last of a game") << 19 << QList<int>{39, 44, 49};
    QTest::newRow("last looking forward") << 99 << QList<int>{119, 124, 129};
    QTest::newRow("first looking back") << 100 << QList<int>{80, 75, 70};
    QTest::newRow("last row") << 196 << QList<int>{176, 171, 166};
}

void TestDeck::wrongOptionsComeFromFixedDistances()
{
    QFETCH(int, row);
    QFETCH(QList<int>, sources);
    Deck deck;
    std::mt19937 gen(7);
    deck.deal(gen);

    // The expected set is the question's own country plus the countries dealt at the three source
    // rows. Both sides are sorted because slot order depends on the draw.
    QList<int> expected{parseInt(deck.SG1().cell(1, row))};
    for (int source : sources)
        expected << parseInt(deck.SG1().cell(1, source));
    QList<int> shown;
    for (int c = 3; c <= 6; ++c)
        shown << parseInt(deck.SG2().cell(c, row));
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
}

// For each draw d, the right flag and the options at distances 20, 25, 30
// stand in these slots: d = 0 with the right flag swapped into slot d.
void TestDeck::slotArrangementFollowsDraw()
{
    // slotOf[d][i] is the slot of the i-th of (right, 20, 25, 30). Start from slots 0..3 and swap
    // slot 0 with slot d. For d=2, the right flag lands in slot 2, distance 25 moves to slot 0,
    // and distances 20 and 30 stay in slots 1 and 3.
    const int slotOf[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 1, 0, 3}, {3, 1, 2, 0}};
    int seen[4] = {};
    // Three seeds give 591 draws, enough for the check below that all four values of d appear.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        Deck deck;
        std::mt19937 gen(seed);
        deck.deal(gen);
        for (int r = 0; r < N; ++r) {
            const int d = parseInt(deck.SG2().cell(7, r));
            ++seen[d];
            const auto wrong = wrongRows(r);
            const int rows[4] = {r, wrong[0], wrong[1], wrong[2]};
            for (int i = 0; i < 4; ++i)
                QCOMPARE(deck.SG2().cell(3 + slotOf[d][i], r), deck.SG1().cell(1, rows[i]));
        }
    }
    for (int d = 0; d < 4; ++d)
        QVERIFY2(seen[d] > 0, "every draw must occur in three deals");
}

void TestDeck::questionReadsBackTheRow()
{
    Deck deck;
    // Before any deal, reading a question throws std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, deck.question(0)); // nothing dealt yet

    std::mt19937 gen(11);
    deck.deal(gen);
    // Rows 0, 19 and 20 straddle the edge between one 20-question game and the next.
    for (int r : {0, 19, 20}) {
        const Quiz::Question q = deck.question(r);
        QCOMPARE(q.countryName, deck.SG2().cell(0, r));
        QCOMPARE(QString::number(q.rightSlot), deck.SG2().cell(7, r));
        for (int s = 0; s < 4; ++s)
            QCOMPARE(QString::number(q.options[std::size_t(s)]), deck.SG2().cell(3 + s, r));
        QCOMPARE(Catalogue::countryName(q.options[std::size_t(q.rightSlot)]), q.countryName);
    }
}

void TestDeck::sameSeedSameDeal()
{
    Deck a, b;
    std::mt19937 genA(314), genB(314);
    a.deal(genA);
    b.deal(genB);
    QCOMPARE(a.Ordem(), b.Ordem());
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < Deck::SG2Columns; ++c)
            QCOMPARE(a.SG2().cell(c, r), b.SG2().cell(c, r));
}

// Over many deals every country lands on every deck row, and the right flag
// in every slot, about equally often. The seed is fixed; the bounds are wide.
void TestDeck::dealsAreUniform()
{
    // 20000 deals over 197×197 row-country cells gives a mean of about 101.5 per cell, accepted
    // between half and one and a half times that.
    constexpr int deals = 20000;
    std::vector<int> landed(std::size_t(N) * N, 0);
    Deck deck;
    std::mt19937 gen(20261212);
    for (int i = 0; i < deals; ++i) {
        // Only Ordem is read after Baralhar, so this part measures the order alone.
        deck.Baralhar(N, gen);
        for (int row = 0; row < N; ++row)
            ++landed[std::size_t(row) * N + std::size_t(deck.Ordem()[std::size_t(row)])];
    }
    const double mean = double(deals) / N;
    const auto [lo, hi] = std::minmax_element(landed.begin(), landed.end());
    QVERIFY2(*lo > mean * 0.5 && *hi < mean * 1.5,
             qPrintable(QStringLiteral("counts %1..%2, mean %3").arg(*lo).arg(*hi).arg(mean)));

    int slots[4] = {};
    for (int i = 0; i < 500; ++i) {
        deck.deal(gen);
        for (int r = 0; r < N; ++r)
            ++slots[parseInt(deck.SG2().cell(7, r))];
    }
    // 500 deals × 197 rows / 4 slots = 24625 per slot, and 3% of that allows a drift of about 739.
    const double perSlot = 500.0 * N / 4;
    for (int s = 0; s < 4; ++s)
        QVERIFY2(std::abs(slots[s] - perSlot) < perSlot * 0.03, qPrintable(QString::number(slots[s])));
}

void TestDeck::clockSeededDealsDiffer()
{
    Deck a, b;
    // Both decks are dealt without a generator of the test's own. Two identical orders would mean
    // the default seeding repeats.
    a.deal();
    b.deal();
    QVERIFY(a.Ordem() != b.Ordem());
}

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
