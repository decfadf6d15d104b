// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/countries.h"

#include <QSet>
#include <QTest>

using namespace Catalogue;

// Checks the country table in two ways: fixed index-to-entry samples, and whole-table uniqueness
// of names and flag codes. It needs no windows, so it runs under QTEST_GUILESS_MAIN.
class TestCountries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownEntries_data();
    void knownEntries();
    void namesAreDistinctAndNonEmpty();
    void flagCodesAreDistinct();
};

// Each row pairs a table index with the name and flag code expected there. Because these are
// absolute indices, inserting or moving an entry earlier in the table shifts every later row here.
void TestCountries::knownEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    // First, last, and the places where the table is not alphabetical or where
    // look-alike names sit close together.
    QTest::newRow("first") << 0 << "Afeganistão" << "af";
    QTest::newRow("Argélia before Alemanha") << 3 << "Argélia" << "dz";
    QTest::newRow("Alemanha") << 4 << "Alemanha" << "de";
    QTest::newRow("Butão before Brasil") << 26 << "Butão" << "bt";
    QTest::newRow("Brasil") << 27 << "Brasil" << "br";
    QTest::newRow("Cabo Verde after Canadá") << 35 << "Cabo Verde" << "cv";
    QTest::newRow("Congo") << 41 << "Congo" << "cg";
    QTest::newRow("Dominica") << 50 << "Dominica" << "dm";
    QTest::newRow("Estado Unidos") << 57 << "Estado Unidos" << "us";
    QTest::newRow("Guiné") << 69 << "Guiné" << "gn";
    QTest::newRow("Guiné Bissau") << 70 << "Guiné Bissau" << "gw";
    QTest::newRow("Guiné Equatorial") << 71 << "Guiné Equatorial" << "gq";
    // Cazaquistão sits at 87, after Jordânia, so the table keeps its own order rather than strict
    // alphabetical order by name.
    QTest::newRow("Cazaquistão after Jordânia") << 87 << "Cazaquistão" << "kz";
    QTest::newRow("Kosovo") << 91 << "Kosovo" << "xk";
    QTest::newRow("Níger") << 124 << "Níger" << "ne";
    QTest::newRow("Nigéria") << 125 << "Nigéria" << "ng";
    QTest::newRow("Uganda after Omã") << 129 << "Uganda" << "ug";
    QTest::newRow("Papua Nova Guiné") << 135 << "Papua Nova Guiné" << "pg";
    QTest::newRow("Portugal") << 141 << "Portugal" << "pt";
    QTest::newRow("RD Congo") << 143 << "República Democrática do Congo" << "cd";
    QTest::newRow("República Centro-Africana") << 144 << "República Centro-Africana" << "cf";
    QTest::newRow("República Dominicana") << 145 << "República Dominicana" << "do";
    QTest::newRow("Reino Unido") << 148 << "Reino Unido" << "gb";
    QTest::newRow("Sudão") << 167 << "Sudão" << "sd";
    QTest::newRow("Sudão do Sul") << 168 << "Sudão do Sul" << "ss";
    QTest::newRow("Chade after Tanzânia") << 178 << "Chade" << "td";
    QTest::newRow("Zâmbia") << 195 << "Zâmbia" << "zm";
    QTest::newRow("last") << 196 << "Zimbábue" << "zw";
}

// The name is read through countryName and the code straight from Paises at the same index, so
// both views of the table are checked against each other.
void TestCountries::knownEntries()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, code);

    QCOMPARE(countryName(index), name);
    // flagCode is turned into a QString as Latin-1 bytes before being compared with the expected
    // lower-case code.
    QCOMPARE(QString::fromLatin1(Paises.at(static_cast<std::size_t>(index)).flagCode), code);
}

void TestCountries::namesAreDistinctAndNonEmpty()
{
    // Pins the table at 197 entries. The loop below runs to CountryCount, so that constant and
    // Paises.size() must agree for every entry to be visited.
    QCOMPARE(int(Paises.size()), 197);
    QSet<QString> seen;
    qsizetype longest = 0;
    for (int k = 0; k < CountryCount; ++k) {
        const QString name = countryName(k);
        // The failure message carries the index, since an empty name cannot identify itself.
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(k)));
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        longest = std::max(longest, name.size());
    }
    // The longest name decides the width the question label must hold.
    QCOMPARE(longest, countryName(143).size());
    QCOMPARE(longest, qsizetype(30));
}

void TestCountries::flagCodesAreDistinct()
{
    QSet<QByteArray> seen;
    for (const Country &country : Paises) {
        const QByteArray c(country.flagCode);
        // QByteArray built from flagCode stops at the first null byte, so this enforces exactly
        // two characters per code.
        QCOMPARE(c.size(), 2);
        QVERIFY2(!seen.contains(c), c.constData());
        seen.insert(c);
    }
}

QTEST_GUILESS_MAIN(TestCountries)
#include "tst_countries.moc"
