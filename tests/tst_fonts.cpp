// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameFaceAsTahomaGets_data();
    void sameFaceAsTahomaGets();
};

void TestFonts::initTestCase()
{
    Look::loadFonts();
    // Asked for by a name that is installed, a font is found without a search.
    QVERIFY2(QFontDatabase::hasFamily(Look::tahomaFamily()), qPrintable(Look::tahomaFamily()));
}

void TestFonts::sameFaceAsTahomaGets_data()
{
    QTest::addColumn<int>("pixels"); // or points, when negative
    QTest::addColumn<bool>("bold");
    QTest::newRow("window, status bar") << 11 << false;
    QTest::newRow("OK button") << 16 << false;
    QTest::newRow("question") << 19 << true;
    QTest::newRow("country") << 29 << true;
    QTest::newRow("title") << 48 << true;
    QTest::newRow("list window") << -8 << false;
    QTest::newRow("search box") << -10 << false;
}

// The family the windows ask for draws with the very face, style and size
// that asking for Tahoma finds (Tahoma, or its stand-in where it is missing).
void TestFonts::sameFaceAsTahomaGets()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    QFont tahoma(QStringLiteral("Tahoma"));
    QFont ours(Look::tahomaFamily());
    for (QFont *font : {&tahoma, &ours}) {
        if (pixels > 0)
            font->setPixelSize(pixels);
        else
            font->setPointSize(-pixels);
        font->setBold(bold);
    }
    const QFontInfo want(tahoma);
    const QFontInfo got(ours);
    QCOMPARE(got.family(), want.family());
    QCOMPARE(got.styleName(), want.styleName());
    QCOMPARE(got.pixelSize(), want.pixelSize());
    QCOMPARE(got.bold(), want.bold());
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
