// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The totals store on Windows, in the registry: the key it makes, what it
// reads as a total, what it saves, and two copies of the game at once.

#include "registrytest.h"
#include "scoretest.h"
#include "score/counters.h"
#include "score/storeerror.h"
#include "score/totalsstore.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace RegistryTest;
using Score::Counters;
using Score::TotalsStore;

using OptionalValue = std::optional<Value>;
Q_DECLARE_METATYPE(OptionalValue)

namespace {

const wchar_t Answers[] = L"TotalRespostas";
const wchar_t Right[] = L"TotalRespostasCertas";

// The store as an earlier run left it: 10 answers, 7 of them right.
void storeTenAndSeven()
{
    QVERIFY(write(Answers, dword(10)));
    QVERIFY(write(Right, dword(7)));
}

Value qword(quint64 number)
{
    return {REG_QWORD, QByteArray(reinterpret_cast<const char *>(&number), sizeof number)};
}

} // namespace

class TestRegistryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void createMakesBothValuesAsZero();
    void createLeavesAnExistingKeyUntouched();
    void loadAndSave_data();
    void loadAndSave();
    void savingAgainCountsNothingTwice();
    void twoCopiesKeepBothRunsAnswers();
    void heldLockFailsTheSaveAndChangesNothing();
};

void TestRegistryStore::init()
{
    removeStore();
}

// The design's key, and both totals as numbers of the registry's own type,
// readable by Qt's settings class as the same numbers.
void TestRegistryStore::createMakesBothValuesAsZero()
{
    TotalsStore store;
    QCOMPARE(store.fileName(), QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorbel\\Quorbel Bandeiras"));
    QVERIFY(!keyExists()); // only CriarTotais makes it
    store.CriarTotais();
    QCOMPARE(read(Answers), OptionalValue(dword(0)));
    QCOMPARE(read(Right), OptionalValue(dword(0)));

    QVERIFY(write(Answers, dword(12)));
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Quorbel"), QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(settings.value(QStringLiteral("TotalRespostas")).toInt(), 12);
}

void TestRegistryStore::createLeavesAnExistingKeyUntouched()
{
    QVERIFY(write(Answers, text(L"doze")));
    TotalsStore().CriarTotais();
    QCOMPARE(read(Answers), OptionalValue(text(L"doze")));
    QCOMPARE(read(Right), OptionalValue());
}

void TestRegistryStore::loadAndSave_data()
{
    QTest::addColumn<OptionalValue>("answersStored"); // nothing: no such value
    QTest::addColumn<OptionalValue>("rightStored");
    QTest::addColumn<QString>("played"); // 'C' a right answer, 'E' a wrong one
    QTest::addColumn<QString>("error");  // of LerTotais; empty: none
    QTest::addColumn<QString>("total");  // after playing
    QTest::addColumn<OptionalValue>("answersSaved");
    QTest::addColumn<OptionalValue>("rightSaved");

    const OptionalValue none;
    const QString noError = QStringLiteral("(no error)");
    const QString missingAnswers = QStringLiteral("Failed to get data for 'TotalRespostas'");
    const QString missingRight = QStringLiteral("Failed to get data for 'TotalRespostasCertas'");
    const QString typeOfAnswers = QStringLiteral("Invalid data type for 'TotalRespostas'");
    const QString typeOfRight = QStringLiteral("Invalid data type for 'TotalRespostasCertas'");

    QTest::newRow("10/7 and one wrong") << OptionalValue(dword(10)) << OptionalValue(dword(7))
        << "E" << noError << "Total: 7 / 11" << OptionalValue(dword(11)) << OptionalValue(dword(7));
    QTest::newRow("nothing played saves the same") << OptionalValue(dword(10)) << OptionalValue(dword(7))
        << "" << noError << "Total: 7 / 10" << OptionalValue(dword(10)) << OptionalValue(dword(7));
    QTest::newRow("4294967295 shows -1, +1 saves 0") << OptionalValue(dword(0xffffffff))
        << OptionalValue(dword(0)) << "E" << noError << "Total: 0 / 0"
        << OptionalValue(dword(0)) << OptionalValue(dword(0));
    // Every right answer is an answer: a count of answers that cannot be read
    // starts from the right answers.
    QTest::newRow("missing answers, one right") << none << OptionalValue(dword(7)) << "C"
        << missingAnswers << "Total: 8 / 8" << OptionalValue(dword(8)) << OptionalValue(dword(8));
    QTest::newRow("text answers, one right") << OptionalValue(text(L"12")) << OptionalValue(dword(7))
        << "C" << typeOfAnswers << "Total: 8 / 8" << OptionalValue(dword(8)) << OptionalValue(dword(8));
    QTest::newRow("binary right, one wrong") << OptionalValue(dword(10))
        << OptionalValue(Value{REG_BINARY, QByteArray("\x07\x00", 2)}) << "E" << typeOfRight
        << "Total: 0 / 11" << OptionalValue(dword(11)) << OptionalValue(dword(0));
    // A run that changed nothing writes nothing: it never replaces a value
    // it could not read, nor makes one that is missing.
    QTest::newRow("missing right, nothing played") << OptionalValue(dword(10)) << none << ""
        << missingRight << "Total: 0 / 10" << OptionalValue(dword(10)) << none;
    QTest::newRow("text answers, nothing played") << OptionalValue(text(L"12"))
        << OptionalValue(dword(7)) << "" << typeOfAnswers << "Total: 7 / 7"
        << OptionalValue(text(L"12")) << OptionalValue(dword(7));
    QTest::newRow("64-bit right, nothing played") << OptionalValue(dword(10))
        << OptionalValue(qword(7)) << "" << typeOfRight << "Total: 0 / 10"
        << OptionalValue(dword(10)) << OptionalValue(qword(7));
}

// A run as the main window drives it: create, load, answer, save at exit.
void TestRegistryStore::loadAndSave()
{
    QFETCH(OptionalValue, answersStored);
    QFETCH(OptionalValue, rightStored);
    QFETCH(QString, played);
    QFETCH(QString, error);
    QFETCH(QString, total);
    QFETCH(OptionalValue, answersSaved);
    QFETCH(OptionalValue, rightSaved);

    QVERIFY(write(Answers, answersStored));
    QVERIFY(write(Right, rightStored));
    TotalsStore store;
    Counters counters;
    store.CriarTotais();
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }), error);
    counters.resetRun();
    answer(counters, played);
    QCOMPARE(counters.totalText(), total);
    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), QStringLiteral("(no error)"));
    QCOMPARE(read(Answers), answersSaved);
    QCOMPARE(read(Right), rightSaved);
}

// A retried exit, or a save without a load, adds each answer once.
void TestRegistryStore::savingAgainCountsNothingTwice()
{
    storeTenAndSeven();
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));
    store.GravarTotais(counters);
    store.GravarTotais(counters);
    QCOMPARE(read(Answers), OptionalValue(dword(12)));
    QCOMPARE(read(Right), OptionalValue(dword(8)));

    TotalsStore unread;
    Counters fromTheStart;
    answer(fromTheStart, QStringLiteral("CC"));
    unread.GravarTotais(fromTheStart);
    QCOMPARE(read(Answers), OptionalValue(dword(14)));
    QCOMPARE(read(Right), OptionalValue(dword(10)));
}

// Two copies each loading 10/7: whichever saves last, the store keeps both
// runs' answers, and each copy's total shows what it wrote.
void TestRegistryStore::twoCopiesKeepBothRunsAnswers()
{
    storeTenAndSeven();
    TotalsStore storeA;
    TotalsStore storeB;
    Counters copyA;
    Counters copyB;
    storeA.LerTotais(copyA);
    storeB.LerTotais(copyB);
    answer(copyA, QStringLiteral("CCE"));
    answer(copyB, QStringLiteral("E"));
    storeB.GravarTotais(copyB);
    storeA.GravarTotais(copyA);
    QCOMPARE(read(Answers), OptionalValue(dword(14)));
    QCOMPARE(read(Right), OptionalValue(dword(9)));
    QCOMPARE(copyA.totalText(), QStringLiteral("Total: 9 / 14"));
    QCOMPARE(copyB.totalText(), QStringLiteral("Total: 7 / 11"));
}

// Another copy stuck while saving: after a short wait the save is refused
// with the store unchanged, and once it is free, the run is saved once.
void TestRegistryStore::heldLockFailsTheSaveAndChangesNothing()
{
    storeTenAndSeven();
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("C"));

    auto otherCopy = std::make_unique<HeldLock>();
    QElapsedTimer waited;
    waited.start();
    const QString error = errorOf([&] { store.GravarTotais(counters); });
    const qint64 ms = waited.elapsed();
    otherCopy.reset();

    QCOMPARE(error, QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QVERIFY2(ms >= 1500 && ms < 10000, qPrintable(QString::number(ms)));
    QCOMPARE(read(Answers), OptionalValue(dword(10)));
    QCOMPARE(read(Right), OptionalValue(dword(7)));

    store.GravarTotais(counters);
    QCOMPARE(read(Answers), OptionalValue(dword(11)));
    QCOMPARE(read(Right), OptionalValue(dword(8)));
}

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
