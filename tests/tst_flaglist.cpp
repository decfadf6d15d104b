// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/flaglist.h"
#include "catalogue/countries.h"

#include <QTest>

#include <algorithm>
#include <random>

using Catalogue::FlagList;

namespace {

constexpr int N = Catalogue::CountryCount;

QString nameAt(const FlagList &list, int row)
{
    return Catalogue::countryName(list.country(row));
}

QStringList names(const FlagList &list)
{
    QStringList out;
    for (int r = 0; r < list.count(); ++r)
        out << nameAt(list, r);
    return out;
}

// The whole sorted list, as the list shows it before any search.
QStringList sortedNames()
{
    return names(FlagList());
}

// Every row stays in the order of the whole list and beside its own name.
void checkRowsSound(const FlagList &list)
{
    // Built once, on the first call, from a fresh list; every later check measures row order
    // against this one sorted list.
    static const QStringList all = sortedNames();
    // The list is never empty: when nothing matches, a row is still shown (see
    // typedPrefixesShowTheMatchingRows).
    QVERIFY(list.count() >= 1);
    // Starting at -1 lets row 0 sit at position 0 of the whole list.
    qsizetype previous = -1;
    for (int r = 0; r < list.count(); ++r) {
        const int k = list.country(r);
        QVERIFY(k >= 0 && k < N);
        // Each cell is two spaces and the name; matchRule shows that these leading spaces never
        // take part in a match.
        QCOMPARE(list.nameCell(r), QStringLiteral("  ") + Catalogue::countryName(k));
        const qsizetype at = all.indexOf(Catalogue::countryName(k));
        // Strictly rising positions mean the rows keep the whole list's order and no name appears
        // twice.
        QVERIFY2(at > previous, qPrintable(QStringLiteral("out of order at row %1").arg(r)));
        previous = at;
    }
}

} // namespace

class TestFlagList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsEveryCountryOnce();
    void sortsByCodeUnits_data();
    void sortsByCodeUnits();
    void sortedEnds();
    void matchRule_data();
    void matchRule();
    void searchSequences_data();
    void searchSequences();
    void caseIsIgnoredAccentsAreNot();
    void typedPrefixesShowTheMatchingRows_data();
    void typedPrefixesShowTheMatchingRows();
    void growingTextExaminesOnlyRowsInTheList();
    void randomEditsKeepOrderAndComeBackWhole();
};

// Sorting the row-to-country indices and finding exactly 0..N-1 proves the fresh list is a
// permutation: each country once, none missing.
void TestFlagList::holdsEveryCountryOnce()
{
    const FlagList list;
    QCOMPARE(list.count(), N);
    QCOMPARE(list.steps(), 0);
    QVERIFY(list.appliedText().isEmpty());
    std::vector<int> seen;
    for (int r = 0; r < N; ++r)
        seen.push_back(list.country(r));
    std::sort(seen.begin(), seen.end());
    for (int k = 0; k < N; ++k)
        QCOMPARE(seen[std::size_t(k)], k);
    checkRowsSound(list);
}

// Order is by UTF-16 code unit, not by locale: "Butão" comes before "Bélgica" because 'u' (0x75)
// is below 'é' (0xE9), and "Costa Rica" before "Costa do Marfim" because 'R' (0x52) is below 'd'
// (0x64).
void TestFlagList::sortsByCodeUnits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("space before letters") << "Costa Rica" << "Costa do Marfim";
    QTest::newRow("plain before accented") << "Argentina" << "Argélia";
    QTest::newRow("Austria") << "Austria" << "Austrália";
    QTest::newRow("Butão, Bélgica") << "Butão" << "Bélgica";
    QTest::newRow("Butão, Bósnia") << "Butão" << "Bósnia e Herzegovina";
    QTest::newRow("capital before small") << "El Salvador" << "Emirados Árabes Unidos";
    QTest::newRow("Egito") << "Egito" << "El Salvador";
    QTest::newRow("Gâmbia") << "Guiné Equatorial" << "Gâmbia";
    QTest::newRow("Iémen") << "Itália" << "Iémen";
    QTest::newRow("Suíça, São") << "Suíça" << "São Cristóvão";
    QTest::newRow("São Vicente, Sérvia") << "São Vicente" << "Sérvia";
    QTest::newRow("Sérvia, Síria") << "Sérvia" << "Síria";
    QTest::newRow("Zimbábue") << "Zimbábue" << "Zâmbia";
}

void TestFlagList::sortsByCodeUnits()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QStringList all = sortedNames();
    QVERIFY(all.contains(before));
    QVERIFY(all.contains(after));
    QVERIFY(all.indexOf(before) < all.indexOf(after));
}

void TestFlagList::sortedEnds()
{
    const QStringList all = sortedNames();
    // The catalogue spells "Africa do Sul" and "Austria" without accents, so they sort among the
    // plain A names.
    const QStringList head = {"Afeganistão", "Africa do Sul", "Albânia", "Alemanha",
                              "Andorra", "Angola", "Antígua e Barbuda", "Argentina",
                              "Argélia", "Arménia", "Arábia Saudita", "Austria",
                              "Austrália", "Azerbaijão"};
    QCOMPARE(all.mid(0, head.size()), head);
    // "Zimbábue" ends before "Zâmbia": 'i' (0x69) is below 'â' (0xE2).
    const QStringList tail = {"Venezuela", "Vietnam", "Zimbábue", "Zâmbia"};
    QCOMPARE(all.mid(all.size() - tail.size()), tail);
}

void TestFlagList::matchRule_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // Case folding covers accented capitals (ÃO matches ão), but accents are never stripped, and
    // trailing control characters in the cell are trimmed before matching.
    QTest::newRow("case ignored") << "  Afeganistão" << "ÃO" << true;
    QTest::newRow("accents count") << "  São Tomé" << "sao" << false;
    QTest::newRow("leading spaces take no part") << "  Cuba" << " C" << false;
    QTest::newRow("inner space counts") << "  Costa Rica" << "a r" << true;
    QTest::newRow("trailing control chars trimmed") << "  Peru\t\n" << "u\t" << false;
    QTest::newRow("hyphen like any char") << "  Timor-Leste" << "r-l" << true;
    QTest::newRow("wildcards are plain characters") << "  Chade" << "*" << false;
    QTest::newRow("empty text matches") << "  Chade" << "" << true;
}

void TestFlagList::matchRule()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    // matches is called on the class, with a cell text and a search text, and needs no list.
    QCOMPARE(FlagList::matches(cell, text), expected);
}

void TestFlagList::searchSequences_data()
{
    // texts: the box's content after each change. expected, one per change:
    // the names in the list joined by '|', or a bare number for the row count.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");

    // Here "w" matches Kuwait and Taiwan, "wx" keeps only Kuwait, and deleting back restores the
    // earlier rows.
    QTest::newRow("w, x, delete, delete")
        << QStringList{"w", "wx", "w", ""}
        << QStringList{"Kuwait|Taiwan", "Kuwait", "Kuwait|Taiwan", "197"};
    QTest::newRow("digit first") << QStringList{"7", ""}
                                 << QStringList{"Afeganistão", "197"};
    // An empty expected entry leaves that step unchecked apart from order and appliedText.
    QTest::newRow("ÃO typed") << QStringList{"Ã", "ÃO"} << QStringList{"", "18"};
    QTest::newRow("ão typed") << QStringList{"ã", "ão"} << QStringList{"", "18"};
    // No name holds SAO: the top row of those holding SA stays.
    QTest::newRow("sao typed") << QStringList{"s", "sa", "sao"}
                               << QStringList{"", "7", "Arábia Saudita"};
    QTest::newRow("sao pasted") << QStringList{"sao"} << QStringList{"Afeganistão"};
    QTest::newRow("são typed")
        << QStringList{"s", "sã", "são"}
        << QStringList{"", "", "São Cristóvão|São Tomé e Príncipe|São Vicente"};
    QTest::newRow("costa r typed")
        << QStringList{"c", "co", "cos", "cost", "costa", "costa ", "costa r"}
        << QStringList{"", "", "", "", "", "Costa Rica|Costa do Marfim", "Costa Rica"};
    QTest::newRow("costa r pasted") << QStringList{"costa r"} << QStringList{"Costa Rica"};
    QTest::newRow("several chars removed at once")
        << QStringList{"costa r", "cost"} << QStringList{"Costa Rica", "Costa Rica|Costa do Marfim"};
    // One change makes one step, which losing the last character undoes whole.
    QTest::newRow("ang pasted, g deleted, g typed")
        << QStringList{"ang", "an", "ang"} << QStringList{"Angola|Bangladesh", "197", "Angola|Bangladesh"};
    QTest::newRow("shrinking past the stack keeps the list")
        << QStringList{"ang", "an", "a", ""} << QStringList{"Angola|Bangladesh", "197", "197", "197"};
    // 34 names contain an inner space; the two leading spaces of each cell do not count.
    QTest::newRow("one space") << QStringList{" "} << QStringList{"34"};
    QTest::newRow("accents count") << QStringList{"belg", "bélg"} << QStringList{"Afeganistão", "Bélgica"};
    // Replacing "ang" with "w" is not an extension, yet the result is exactly the rows holding
    // "w".
    QTest::newRow("selection replaced")
        << QStringList{"a", "an", "ang", "w"} << QStringList{"160", "27", "Angola|Bangladesh", "Kuwait|Taiwan"};
    // Changing "cost" to "cot" is not an append; no name holds "cot", and the row kept is
    // Afeganistão, the top of the whole list, not Costa Rica.
    QTest::newRow("char removed in the middle")
        << QStringList{"c", "co", "cos", "cost", "cot"} << QStringList{"", "", "", "2", "Afeganistão"};
    QTest::newRow("char added in the middle")
        << QStringList{"cst", "cost"} << QStringList{"Afeganistão", "Costa Rica|Costa do Marfim"};
    QTest::newRow("cleared from deep in")
        << QStringList{"c", "co", "cos", "cost", ""} << QStringList{"", "", "", "2", "197"};
}

void TestFlagList::searchSequences()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(texts.size(), expected.size());

    FlagList list;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Each call passes the box's whole content, as after an edit, not the change alone.
        list.narrowDown(texts[i]);
        QCOMPARE(list.appliedText(), texts[i]);
        checkRowsSound(list);
        const QString &want = expected[i];
        if (want.isEmpty())
            continue;
        bool isCount = false;
        // A name is never a number, so toInt tells a row count from a list of names.
        const int count = want.toInt(&isCount);
        if (isCount)
            QCOMPARE(list.count(), count);
        else
            QCOMPARE(names(list).join('|'), want);
    }
}

void TestFlagList::caseIsIgnoredAccentsAreNot()
{
    QList<QStringList> results;
    // All three spellings must give the same 18 rows, starting with Afeganistão.
    for (const QString &spelling : {QStringLiteral("ÃO"), QStringLiteral("ão"), QStringLiteral("Ão")}) {
        FlagList list;
        list.narrowDown(spelling);
        results << names(list);
    }
    QCOMPARE(results[0].size(), 18);
    QCOMPARE(results[0].first(), QStringLiteral("Afeganistão"));
    QCOMPARE(results[1], results[0]);
    QCOMPARE(results[2], results[0]);
}

void TestFlagList::typedPrefixesShowTheMatchingRows_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("república") << "república d";
    QTest::newRow("guiné") << "Guiné Bissau";
    QTest::newRow("ia") << "ia";
    // At "nigx" no name matches, so the step keeps the top row that "nig" showed.
    QTest::newRow("no match midway") << "nigx";
}

// While the text only grows at its end, the list holds exactly the rows whose
// names contain it, or the row that stood on top once none does.
void TestFlagList::typedPrefixesShowTheMatchingRows()
{
    QFETCH(QString, word);
    const QStringList all = sortedNames();
    FlagList list;
    QStringList before = all;
    // The expected rows are computed independently, by upper-casing both sides and checking
    // containment over the whole sorted list.
    for (qsizetype n = 1; n <= word.size(); ++n) {
        const QString text = word.left(n);
        list.narrowDown(text);
        QStringList want;
        for (const QString &name : std::as_const(all))
            if (name.toUpper().contains(text.toUpper()))
                want << name;
        // Once nothing matches, the expectation is the first row of the previous step's result.
        if (want.isEmpty())
            want << before.first();
        QCOMPARE(names(list), want);
        before = want;
    }
}

void TestFlagList::growingTextExaminesOnlyRowsInTheList()
{
    FlagList list;
    list.narrowDown(QStringLiteral("a"));
    // examined counts the comparisons made by the last narrowDown: the first one scans all N.
    QCOMPARE(list.examined(), N);
    const int afterA = list.count();
    QVERIFY(afterA < N);

    list.narrowDown(QStringLiteral("an"));
    // Growing the text compares only the rows left by "a", not the whole catalogue.
    QCOMPARE(list.examined(), afterA);
    const int afterAn = list.count();

    list.narrowDown(QStringLiteral("ang"));
    QCOMPARE(list.examined(), afterAn);

    list.narrowDown(QStringLiteral("an")); // undo: nothing is compared again
    // Removing the last character pops the "ang" step and restores its stored rows, with steps
    // back to 2 ("a", "an").
    QCOMPARE(list.examined(), 0);
    QCOMPARE(list.count(), afterAn);
    QCOMPARE(list.steps(), 2);

    // Clearing the text empties the step stack at once and shows every country, again without
    // comparisons.
    list.narrowDown(QString());
    QCOMPARE(list.examined(), 0);
    QCOMPARE(list.steps(), 0);
    QCOMPARE(list.count(), N);
}

// Any mix of typing, deleting and pasting keeps the rows in order beside
// their names, and clearing the box always brings back the whole list.
void TestFlagList::randomEditsKeepOrderAndComeBackWhole()
{
    // The alphabet mixes plain and accented letters, capitals, a space, a hyphen and a digit, so
    // edits hit both matching and non-matching texts.
    const QString alphabet = QStringLiteral("aãeéiíoõu nrstlcwxAÃOS-7");
    const QStringList whole = sortedNames();
    // A fixed seed replays the same 3000 edits on every run, so a failure can be reproduced.
    std::mt19937 gen(20240611u);
    FlagList list;
    QString text;
    for (int round = 0; round < 3000; ++round) {
        // Half the rounds append a character, three in ten delete the last one, one in ten pastes
        // up to three characters and one in ten clears the box.
        const int action = int(gen() % 10);
        if (action < 5) {
            text += alphabet.at(qsizetype(gen() % unsigned(alphabet.size())));
        } else if (action < 8) {
            text.chop(1);
        } else if (action == 8) {
            // Near the end of the alphabet, mid returns fewer than three characters.
            text = alphabet.mid(qsizetype(gen() % unsigned(alphabet.size())), 3);
        } else {
            text.clear();
        }
        const int before = list.count();
        const int stackBefore = list.steps();
        list.narrowDown(text);
        checkRowsSound(list);
        // A failed check inside checkRowsSound leaves only that helper, so the test stops here and
        // reports the text that caused it.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after text \"%1\"").arg(text)));
        // A single change adds at most one step, whatever it is.
        QVERIFY(list.steps() <= stackBefore + 1);
        // When a step is pushed onto a non-empty stack, it must compare only the rows that were
        // listed just before.
        if (list.steps() == stackBefore + 1 && stackBefore > 0)
            QCOMPARE(list.examined(), before);
        if (text.isEmpty()) {
            QCOMPARE(list.steps(), 0);
            QCOMPARE(names(list), whole);
        }
    }
}

// FlagList is checked without any widget, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFlagList)
#include "tst_flaglist.moc"
