// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretest.h"
#include "testfolder.h"
#include "score/totalsstore.h"

#include <QRandomGenerator>

#include <memory>

using Score::Counters;
using Score::StoreError;
using Score::TotalsStore;

// Creating and loading the totals: the store's place, its first content, and
// what counts as a value.
class TestTotalsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void storeFileIsInTheUserConfigFolder();
    void createLeavesAnExistingFileUntouched_data();
    void createLeavesAnExistingFileUntouched();
    void scoresFromTheStore_data();
    void scoresFromTheStore();
    void readsDecimalText_data();
    void readsDecimalText();
    void rejectsOtherData_data();
    void rejectsOtherData();
    void failedReadsKeepTheOtherTotal_data();
    void failedReadsKeepTheOtherTotal();
    void damagedFilesKeepTheirTotals_data();
    void damagedFilesKeepTheirTotals();

private:
    // Recreated by init and released by cleanup, so every data row of every test gets its own
    // TestFolder and no bytes carry over between rows.
    std::unique_ptr<TestFolder> m_folder;
};

void TestTotalsStore::init()
{
    // QtTest calls init before each data row, not once per test function.
    m_folder = std::make_unique<TestFolder>();
    // An invalid TestFolder fails the row before any store is built.
    QVERIFY(m_folder->isValid());
}

void TestTotalsStore::cleanup()
{
    m_folder.reset();
}

void TestTotalsStore::storeFileIsInTheUserConfigFolder()
{
    // Constructing the store gives its file name at once, and the last check shows construction
    // writes no file.
    TotalsStore store;
    // The fixture's file, the store's file and the native user-scope QSettings path for "Quorbel"
    // / "Quorbel Bandeiras" must be one path, so the other tests touch exactly what the store
    // uses.
    QCOMPARE(store.fileName(), m_folder->filePath());
    QCOMPARE(store.fileName(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                         QStringLiteral("Quorbel"), QStringLiteral("Quorbel Bandeiras"))
                                   .fileName());
    QVERIFY(!QFileInfo::exists(m_folder->filePath())); // only CriarTotais creates it
}

void TestTotalsStore::createLeavesAnExistingFileUntouched_data()
{
    // Each row's bytes are written verbatim before CriarTotais runs, from complete to unparsable.
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("both values") << QByteArray("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    QTest::newRow("a value missing") << QByteArray("[General]\nTotalRespostasCertas=7\n");
    QTest::newRow("a value of another type") << QByteArray("[General]\nTotalRespostas=x\n");
    // The null array still produces a file, empty; CriarTotais must not fill it with 0/0 as it
    // does when no file exists.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cannot be parsed") << QByteArray("[General\nTotalRespostas=10\n");
}

void TestTotalsStore::createLeavesAnExistingFileUntouched()
{
    QFETCH(QByteArray, existing);
    m_folder->write(existing);
    TotalsStore store;
    store.CriarTotais();
    // Byte-for-byte: an existing file is never altered by CriarTotais, whatever it holds.
    QCOMPARE(m_folder->content(), existing);
}

void TestTotalsStore::scoresFromTheStore_data()
{
    QTest::addColumn<QByteArray>("answersStored"); // null: no store yet
    QTest::addColumn<QByteArray>("rightStored");
    // Answers as letters, 'C' right and 'E' wrong; "E" after 10/7 saves 11 and 7.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QByteArray>("answersSaved");
    // Compared as each key's raw saved text, so the rows fix the written form as well as the
    // number.
    QTest::addColumn<QByteArray>("rightSaved");

    // What the counters show of each run is tst_counters' (texts, wrapping).
    QTest::newRow("first run creates 0/0") << QByteArray() << QByteArray() << ""
        << QByteArray("0") << QByteArray("0");
    // No file means 0/0 totals, so one right answer saves "1" for both keys.
    QTest::newRow("first run, one right") << QByteArray() << QByteArray() << "C"
        << QByteArray("1") << QByteArray("1");
    QTest::newRow("10/7 and one wrong") << QByteArray("10") << QByteArray("7") << "E"
        << QByteArray("11") << QByteArray("7");
    // With no answers the loaded values are written back unchanged.
    QTest::newRow("OK before any answer") << QByteArray("10") << QByteArray("7") << ""
        << QByteArray("10") << QByteArray("7");
    // 4294967295 loads as the int -1 and is written back as the same unsigned text.
    QTest::newRow("4294967295 kept") << QByteArray("4294967295") << QByteArray("0") << ""
        << QByteArray("4294967295") << QByteArray("0");
    // -1 + 1 = 0 answers, saved as "0".
    QTest::newRow("4294967295 + 1 saves 0") << QByteArray("4294967295") << QByteArray("0") << "E"
        << QByteArray("0") << QByteArray("0");
    // 2147483647 + 1 overflows the signed total, yet the save writes those bits as the unsigned
    // 2147483648.
    QTest::newRow("2147483647 + 1 saved unsigned") << QByteArray("2147483647") << QByteArray("2147483647")
        << "C" << QByteArray("2147483648") << QByteArray("2147483648");
    // -1 + 1 = 0 answers and -3 + 1 = -2 right, saved as 0 and 4294967296 - 2 = 4294967294.
    QTest::newRow("signed text loads, saved unsigned") << QByteArray("-1") << QByteArray("-3") << "C"
        << QByteArray("0") << QByteArray("4294967294");
}

// A run as the main window drives it: create, load, clear the run counters,
// answer, save at exit.
void TestTotalsStore::scoresFromTheStore()
{
    QFETCH(QByteArray, answersStored);
    QFETCH(QByteArray, rightStored);
    QFETCH(QString, answers);
    QFETCH(QByteArray, answersSaved);
    QFETCH(QByteArray, rightSaved);

    // A null row writes nothing, so there is no file and CriarTotais must create it.
    if (!answersStored.isNull())
        m_folder->write("[General]\nTotalRespostas=" + answersStored
                         + "\nTotalRespostasCertas=" + rightStored + "\n");

    TotalsStore store;
    Counters counters;
    store.CriarTotais();
    // Only a store that did not exist is created, with "0" for both keys.
    if (answersStored.isNull()) {
        const auto created = m_folder->values();
        QCOMPARE(created.value("TotalRespostas"), QByteArray("0"));
        QCOMPARE(created.value("TotalRespostasCertas"), QByteArray("0"));
    }
    // LerTotais, then resetRun, as at start: the run counters clear while the loaded totals stay,
    // so the answers given add to them.
    store.LerTotais(counters);
    counters.resetRun();
    answer(counters, answers);
    // Taken before the save so the check after it shows saving did not change what the counters
    // show.
    const QString total = counters.totalText();

    // The save must write exactly the expected texts for both keys.
    store.GravarTotais(counters);
    const auto saved = m_folder->values();
    QCOMPARE(saved.value("TotalRespostas"), answersSaved);
    QCOMPARE(saved.value("TotalRespostasCertas"), rightSaved);
    QCOMPARE(counters.totalText(), total); // one copy: the store now holds what it shows
}

void TestTotalsStore::readsDecimalText_data()
{
    QTest::addColumn<QByteArray>("text");
    // The int each total must hold; text above 2147483647 lands as its 32-bit two's complement.
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("11") << QByteArray("11") << 11;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    // Thirty characters, but leading zeros do not count, unlike the thirty-digit row refused in
    // rejectsOtherData.
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000004294967295") << -1;
    QTest::newRow("2147483647") << QByteArray("2147483647") << 2147483647;
    // Written as -2147483647 - 1 since the literal 2147483648 is not an int; the text 2147483648
    // lands as -2147483648.
    QTest::newRow("2147483648") << QByteArray("2147483648") << -2147483647 - 1;
    QTest::newRow("4294967295") << QByteArray("4294967295") << -1;
    QTest::newRow("-1") << QByteArray("-1") << -1;
    // The bottom of the accepted range; one below it is refused.
    QTest::newRow("-2147483648") << QByteArray("-2147483648") << -2147483647 - 1;
}

void TestTotalsStore::readsDecimalText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    // The same text for both keys, so one row checks each reading.
    m_folder->write("[General]\nTotalRespostas=" + text + "\nTotalRespostasCertas=" + text + "\n");

    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    QCOMPARE(counters.RespostasTotal(), value);
    QCOMPARE(counters.CertasTotal(), value);
}

void TestTotalsStore::rejectsOtherData_data()
{
    // Each row is a present TotalRespostas value that is no plain decimal in
    // -2147483648..4294967295, and must be reported as an invalid type rather than as missing.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("one character") << QByteArray("x");
    QTest::newRow("empty text") << QByteArray("");
    QTest::newRow("a list") << QByteArray("1, 2");
    // The first values outside the accepted range on each side.
    QTest::newRow("above 4294967295") << QByteArray("4294967296");
    QTest::newRow("below -2147483648") << QByteArray("-2147483649");
    QTest::newRow("far too long") << QByteArray("123456789012345678901234567890");
    QTest::newRow("a fraction") << QByteArray("1.5");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    // A leading '+' is refused though a leading '-' is accepted.
    QTest::newRow("plus sign") << QByteArray("+5");
    QTest::newRow("minus alone") << QByteArray("-");
    // QSettings' encoded forms for a byte array and an invalid variant are refused like other
    // non-decimal text.
    QTest::newRow("raw bytes") << QByteArray("@ByteArray(5)");
    QTest::newRow("invalid variant") << QByteArray("@Invalid()");
}

// Not the decimal text of a 32-bit number: the value's type is wrong, the
// other total still loads, and the answers start from the right answers read.
void TestTotalsStore::rejectsOtherData()
{
    QFETCH(QByteArray, text);
    m_folder->write("[General]\nTotalRespostas=" + text + "\nTotalRespostasCertas=7\n");

    TotalsStore store;
    Counters counters;
    // Preset 99s show the failed read still sets both totals: answers take the 7 right answers
    // read.
    counters.setTotals(99, 99);
    // errorOf returns the error text of the wrapped call, or "(no error)" when there is none.
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }),
             QStringLiteral("Invalid data type for 'TotalRespostas'"));
    QCOMPARE(counters.RespostasTotal(), 7);
    QCOMPARE(counters.CertasTotal(), 7);
}

void TestTotalsStore::failedReadsKeepTheOtherTotal_data()
{
    QTest::addColumn<QByteArray>("existing"); // null: no file
    // The first failure reported; ReadAnswersFailure is expected whenever TotalRespostas is not
    // found, with no file, an empty file or keys under another group.
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("answersRead");
    QTest::addColumn<int>("rightRead");
    QTest::addColumn<QByteArray>("answersSaved");
    QTest::addColumn<QByteArray>("rightSaved");

    // Answers fall back to the 7 right answers, and one right answer saves 8 for both.
    QTest::newRow("TotalRespostas deleted: answers start from the right ones")
        << QByteArray("[General]\nTotalRespostasCertas=7\n") << ReadAnswersFailure
        << 7 << 7 << QByteArray("8") << QByteArray("8");
    QTest::newRow("TotalRespostas not a number: answers start from the right ones")
        << QByteArray("[General]\nTotalRespostas=abc\nTotalRespostasCertas=7\n")
        << "Invalid data type for 'TotalRespostas'" << 7 << 7 << QByteArray("8") << QByteArray("8");
    // A bad right-answers value reads as 0 while answers keep 10; one right answer saves 11 and 1.
    QTest::newRow("TotalRespostasCertas a one-character text")
        << QByteArray("[General]\nTotalRespostas=10\nTotalRespostasCertas=x\n")
        << "Invalid data type for 'TotalRespostasCertas'" << 10 << 0 << QByteArray("11") << QByteArray("1");
    QTest::newRow("TotalRespostasCertas deleted")
        << QByteArray("[General]\nTotalRespostas=10\n")
        << "Failed to get data for 'TotalRespostasCertas'" << 10 << 0 << QByteArray("11") << QByteArray("1");
    // An empty TotalRespostasCertas is invalid as well, but only the TotalRespostas error is
    // reported.
    QTest::newRow("both bad, the first is told")
        << QByteArray("[General]\nTotalRespostas=abc\nTotalRespostasCertas=\n")
        << "Invalid data type for 'TotalRespostas'" << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("missing, then wrong type")
        << QByteArray("[General]\nTotalRespostasCertas=zz\n") << ReadAnswersFailure
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("empty file") << QByteArray("") << ReadAnswersFailure
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("no file") << QByteArray() << ReadAnswersFailure
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    // Only [General] counts; the keys under [Outro] are not found.
    QTest::newRow("values in another group")
        << QByteArray("[Outro]\nTotalRespostas=10\nTotalRespostasCertas=7\n") << ReadAnswersFailure
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    // Non-text bytes with embedded NULs; sizeof minus one drops only the literal's final NUL,
    // keeping the rest that a bare pointer would cut short.
    static const char binary[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    QTest::newRow("only binary bytes")
        << QByteArray(binary, sizeof binary - 1) << ReadAnswersFailure
        << 0 << 0 << QByteArray("1") << QByteArray("1");
}

// Both values are read and the first failure is told. At exit a total that
// still cannot be read is replaced by this run's own total (here one right
// answer), and the other gets the run added; the next start loads cleanly,
// with never more right answers than answers.
void TestTotalsStore::failedReadsKeepTheOtherTotal()
{
    QFETCH(QByteArray, existing);
    QFETCH(QString, error);
    QFETCH(int, answersRead);
    QFETCH(int, rightRead);
    QFETCH(QByteArray, answersSaved);
    QFETCH(QByteArray, rightSaved);

    if (!existing.isNull())
        m_folder->write(existing);
    TotalsStore store;
    Counters counters;
    // The 99s reveal any total the read left alone; every row expects both replaced.
    counters.setTotals(99, 99);
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }), error);
    QCOMPARE(counters.RespostasTotal(), answersRead);
    QCOMPARE(counters.CertasTotal(), rightRead);

    // One right answer adds one to each total: 7/7 to 8/8, 10/0 to 11/1, 0/0 to 1/1.
    counters.record(true);
    store.GravarTotais(counters);
    const auto saved = m_folder->values();
    QCOMPARE(saved.value("TotalRespostas"), answersSaved);
    QCOMPARE(saved.value("TotalRespostasCertas"), rightSaved);

    // A fresh store and Counters stand for the next start, which must load the saved file cleanly
    // with the saved answer count.
    TotalsStore next;
    Counters another;
    QCOMPARE(errorOf([&] { next.LerTotais(another); }), QStringLiteral("(no error)"));
    QCOMPARE(another.RespostasTotal(), answersSaved.toInt());
}

// Bytes that are no text at all, the same on every run.
static QByteArray binaryJunk(qsizetype byteCount)
{
    // A fixed seed gives the same bytes on every call, so the before and after contents of a row
    // each call binaryJunk and still match.
    QRandomGenerator generator(9);
    QByteArray bytes(byteCount, Qt::Uninitialized);
    // Every byte value 0 through 255 can appear, NUL and line ends included.
    for (char &b : bytes)
        b = static_cast<char>(generator.bounded(256));
    return bytes;
}

void TestTotalsStore::damagedFilesKeepTheirTotals_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("error"); // empty: loads without one
    QTest::addColumn<QString>("total");
    QTest::addColumn<QByteArray>("after"); // after one right answer and a save

    // Before and after differ only in the two values: 100/50, then 101/51 after one right answer.
    const QByteArray values = "TotalRespostas=100\nTotalRespostasCertas=50\n";
    const QByteArray saved = "TotalRespostas=101\nTotalRespostasCertas=51\n";
    const QString noError;
    // The total text puts right answers first: 50 right of 100.
    const QString hundred = QStringLiteral("Total: 50 / 100");

    QTest::newRow("a stray line") << "[General]\n" + values + "foo bar\n"
        << noError << hundred << "[General]\n" + saved + "foo bar\n";
    // A section header left open after the values is kept and hides nothing.
    QTest::newRow("a [broken line") << "[General]\n" + values + "[broken\n"
        << noError << hundred << "[General]\n" + saved + "[broken\n";
    // Keys after an unclosed header are still read, and the header is kept as written.
    QTest::newRow("a header without its ]") << "[General\n" + values
        << noError << hundred << "[General\n" + saved;
    // A UTF-8 byte-order mark before the first key survives the save.
    QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + values
        << noError << hundred << "\xEF\xBB\xBF" + saved;
    const QByteArray zeros("\0\0\0\0\n", 5);
    QTest::newRow("NUL bytes between the values")
        << "[General]\nTotalRespostas=100\n" + zeros + "TotalRespostasCertas=50\n" << noError << hundred
        << "[General]\nTotalRespostas=101\n" + zeros + "TotalRespostasCertas=51\n";
    // The values are read despite 4096 random bytes after them, and the save leaves those bytes as
    // they were.
    QTest::newRow("random bytes after the values") << "[General]\n" + values + binaryJunk(4096)
        << noError << hundred << "[General]\n" + saved + binaryJunk(4096);
    // The file's own line ends are kept, CR LF here and bare CR next.
    QTest::newRow("CR LF line ends")
        << QByteArray("[General]\r\nTotalRespostas=100\r\nTotalRespostasCertas=50\r\n") << noError << hundred
        << QByteArray("[General]\r\nTotalRespostas=101\r\nTotalRespostasCertas=51\r\n");
    QTest::newRow("CR line ends")
        << QByteArray("[General]\rTotalRespostas=100\rTotalRespostasCertas=50\r") << noError << hundred
        << QByteArray("[General]\rTotalRespostas=101\rTotalRespostasCertas=51\r");
    // Whitespace around the key, the '=' and the value is kept; only the digits change.
    QTest::newRow("spaces around =")
        << QByteArray("[General]\n  TotalRespostas = 100 \n\tTotalRespostasCertas\t=\t50\n") << noError << hundred
        << QByteArray("[General]\n  TotalRespostas = 101 \n\tTotalRespostasCertas\t=\t51\n");
    // With no header, top-of-file keys count as [General]; the quotes and the "; mine" comment
    // survive.
    QTest::newRow("quoted, and with a comment")
        << QByteArray("TotalRespostas=\"100\"\nTotalRespostasCertas=50 ; mine\n") << noError << hundred
        << QByteArray("TotalRespostas=\"101\"\nTotalRespostasCertas=51 ; mine\n");
    // The last line of a repeated key is the one read and rewritten; the earlier 7 stays.
    QTest::newRow("the last line of a key counts")
        << "[General]\nTotalRespostas=7\n" + values << noError << hundred
        << "[General]\nTotalRespostas=7\n" + saved;
    // TotalRespostas=3 under [Janela] is neither read nor rewritten.
    QTest::newRow("other keys and sections")
        << "; the player's notes\n[General]\nNome=Ana\n" + values
               + "\n[Janela]\nTotalRespostas=3\nlargura=640\n" << noError << hundred
        << "; the player's notes\n[General]\nNome=Ana\n" + saved
               + "\n[Janela]\nTotalRespostas=3\nlargura=640\n";
    // A lowercase [general] further down holds the values read and rewritten.
    QTest::newRow("values in a second [general]")
        << "[General]\nNome=Ana\n[Janela]\nx=1\n[general]\n" + values << noError << hundred
        << "[General]\nNome=Ana\n[Janela]\nx=1\n[general]\n" + saved;
    // No final line end is added by the save.
    QTest::newRow("no line end at the end")
        << QByteArray("[General]\nTotalRespostas=100\nTotalRespostasCertas=50") << noError << hundred
        << QByteArray("[General]\nTotalRespostas=101\nTotalRespostasCertas=51");

    // A value that is missing gets its line at the end of [General], or in a
    // new [General] at the top.
    QTest::newRow("answers missing, other keys around")
        << QByteArray("[General]\nNome=Ana\nTotalRespostasCertas=50\n\n[Janela]\nx=1\n") << ReadAnswersFailure
        << "Total: 50 / 50"
        << QByteArray("[General]\nNome=Ana\nTotalRespostasCertas=51\nTotalRespostas=51\n\n[Janela]\nx=1\n");
    // With CR LF and no [General], the new section goes at the top using CR LF, then a blank line
    // before [Janela].
    QTest::newRow("both missing, no [General]")
        << QByteArray("[Janela]\r\nx=1\r\n") << ReadAnswersFailure << "Total: 0 / 0"
        << QByteArray("[General]\r\nTotalRespostas=1\r\nTotalRespostasCertas=1\r\n\r\n[Janela]\r\nx=1\r\n");
    // The missing key is appended after the last line, which first gets its line end; totals load
    // as 100 answers and 0 right.
    QTest::newRow("right answers missing, last line without its end")
        << QByteArray("[General]\nTotalRespostas=100") << "Failed to get data for 'TotalRespostasCertas'"
        << "Total: 0 / 100"
        << QByteArray("[General]\nTotalRespostas=101\nTotalRespostasCertas=1\n");
}

// Each value present and valid under [General] is read whatever else the file
// holds, and a save changes the two values and not one other byte.
void TestTotalsStore::damagedFilesKeepTheirTotals()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, error);
    QFETCH(QString, total);
    QFETCH(QByteArray, after);

    m_folder->write(before);
    TotalsStore store;
    Counters counters;
    // CriarTotais first, as at start; it leaves an existing file as is, so the compared bytes are
    // the row's own.
    store.CriarTotais();
    const QString readValue = errorOf([&] { store.LerTotais(counters); });
    // An empty error column means a clean load, reported as "(no error)".
    QCOMPARE(readValue, error.isEmpty() ? QStringLiteral("(no error)") : error);
    QCOMPARE(counters.totalText(), total);

    counters.record(true);
    store.GravarTotais(counters);
    // Byte-exact: only the two values may change.
    QCOMPARE(m_folder->content(), after);

    TotalsStore next;
    Counters another;
    QCOMPARE(errorOf([&] { next.LerTotais(another); }), QStringLiteral("(no error)"));
    // Reloading the saved file gives the same total text as the counters that saved it.
    QCOMPARE(another.totalText(), counters.totalText());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTotalsStore)
#include "tst_totalsstore.moc"
