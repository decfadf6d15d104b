// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score/totaisstore.h"
#include "totaisteste.h"

#include <QRandomGenerator>

#include <memory>

using Score::Placar;
using Score::StoreError;
using Score::TotaisStore;

// Creating and loading the totals: the store's place, its first content, and
// what counts as a value.
class TestTotaisStore : public QObject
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
    // Recreated by init and released by cleanup, so each data row of each test works on its own
    // PastaDeTeste and never sees bytes an earlier row wrote.
    std::unique_ptr<PastaDeTeste> m_pasta;
};

void TestTotaisStore::init()
{
    // QtTest calls init before every data row of a data-driven test, not once per function, so
    // each row starts from a new folder object.
    m_pasta = std::make_unique<PastaDeTeste>();
    // A PastaDeTeste that reports itself invalid fails the row here, before any store is built on
    // it.
    QVERIFY(m_pasta->valida());
}

void TestTotaisStore::cleanup()
{
    // Destroying the folder object ends this row's use of it; the next init builds a new one.
    m_pasta.reset();
}

void TestTotaisStore::storeFileIsInTheUserConfigFolder()
{
    // Constructing the store is enough to know its file name, and the check at the end shows that
    // construction alone writes nothing.
    TotaisStore store;
    // The fixture's file, the store's file and the native user-scope QSettings path for "Quorbel"
    // / "Quorbel Bandeiras" must all be one path, so every other test reads and writes the very
    // file the store uses.
    QCOMPARE(store.fileName(), m_pasta->ficheiro());
    QCOMPARE(store.fileName(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                         QStringLiteral("Quorbel"), QStringLiteral("Quorbel Bandeiras"))
                                   .fileName());
    QVERIFY(!QFileInfo::exists(m_pasta->ficheiro())); // only CriarTotais creates it
}

void TestTotaisStore::createLeavesAnExistingFileUntouched_data()
{
    // Each row's bytes are written as the existing file before CriarTotais runs: complete,
    // partial, wrongly typed, empty and unparsable content.
    QTest::addColumn<QByteArray>("existente");
    QTest::newRow("both values") << QByteArray("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    QTest::newRow("a value missing") << QByteArray("[General]\nTotalRespostasCertas=7\n");
    QTest::newRow("a value of another type") << QByteArray("[General]\nTotalRespostas=x\n");
    // The null array is still written, giving an existing file with no bytes; unlike the no-file
    // rows of scoresFromTheStore, such a file must not be given 0/0 values.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cannot be parsed") << QByteArray("[General\nTotalRespostas=10\n");
}

void TestTotaisStore::createLeavesAnExistingFileUntouched()
{
    QFETCH(QByteArray, existente);
    m_pasta->escrever(existente);
    TotaisStore store;
    store.CriarTotais();
    // Byte-for-byte equality: once a file exists, CriarTotais may not add, reorder or rewrite
    // anything in it, whatever it holds.
    QCOMPARE(m_pasta->conteudo(), existente);
}

void TestTotaisStore::scoresFromTheStore_data()
{
    QTest::addColumn<QByteArray>("respostasGuardadas"); // null: no store yet
    QTest::addColumn<QByteArray>("certasGuardadas");
    // Answers are fed as letters, 'C' a right one and 'E' a wrong one: "C" gives "Jogo: 1 / 1" and
    // "E" gives "Jogo: 0 / 1"; each text shows right answers first, then answers.
    QTest::addColumn<QString>("respostas");
    QTest::addColumn<QString>("jogo");
    QTest::addColumn<QString>("total");
    // The saved values are compared as each key's raw text, so the rows fix how a total is written
    // and not just its number.
    QTest::addColumn<QByteArray>("respostasGravadas");
    QTest::addColumn<QByteArray>("certasGravadas");

    QTest::newRow("first run creates 0/0") << QByteArray() << QByteArray() << ""
        << "Jogo: 0 / 0" << "Total: 0 / 0" << QByteArray("0") << QByteArray("0");
    // With no file the totals start at 0/0, so one right answer makes both the run and the total 1
    // / 1 and saves "1" for each key.
    QTest::newRow("first run, one right") << QByteArray() << QByteArray() << "C"
        << "Jogo: 1 / 1" << "Total: 1 / 1" << QByteArray("1") << QByteArray("1");
    // 10 answers with 7 right, plus one wrong: 11 answers, 7 right, shown as "Total: 7 / 11".
    QTest::newRow("10/7 and one wrong") << QByteArray("10") << QByteArray("7") << "E"
        << "Jogo: 0 / 1" << "Total: 7 / 11" << QByteArray("11") << QByteArray("7");
    // Saving with no answers given writes back exactly what was loaded.
    QTest::newRow("OK before any answer") << QByteArray("10") << QByteArray("7") << ""
        << "Jogo: 0 / 0" << "Total: 7 / 10" << QByteArray("10") << QByteArray("7");
    QTest::newRow("wrong then right") << QByteArray("0") << QByteArray("0") << "EC"
        << "Jogo: 1 / 2" << "Total: 1 / 2" << QByteArray("2") << QByteArray("1");
    QTest::newRow("right twice") << QByteArray("0") << QByteArray("0") << "CC"
        << "Jogo: 2 / 2" << "Total: 2 / 2" << QByteArray("2") << QByteArray("2");
    // 4294967295 is held in a 32-bit int as -1, so the text shows -1, and the save writes the same
    // bits back as the unsigned 4294967295.
    QTest::newRow("4294967295 shows -1") << QByteArray("4294967295") << QByteArray("0") << ""
        << "Jogo: 0 / 0" << "Total: 0 / -1" << QByteArray("4294967295") << QByteArray("0");
    // -1 + 1 = 0 answers, so the text reads 0 / 0 and "0" is saved.
    QTest::newRow("4294967295 + 1 saves 0") << QByteArray("4294967295") << QByteArray("0") << "E"
        << "Jogo: 0 / 1" << "Total: 0 / 0" << QByteArray("0") << QByteArray("0");
    // 2147483647 + 1 overflows the signed totals to -2147483648 in the text, while the save writes
    // those bits as the unsigned 2147483648.
    QTest::newRow("2147483647 + 1 wraps") << QByteArray("2147483647") << QByteArray("2147483647")
        << "C" << "Jogo: 1 / 1" << "Total: -2147483648 / -2147483648"
        << QByteArray("2147483648") << QByteArray("2147483648");
    // Signed text loads as is, -2 right of -1, and the save writes 4294967296 - 1 = 4294967295 and
    // 4294967296 - 2 = 4294967294.
    QTest::newRow("signed text loads, saved unsigned") << QByteArray("-1") << QByteArray("-2") << ""
        << "Jogo: 0 / 0" << "Total: -2 / -1" << QByteArray("4294967295") << QByteArray("4294967294");
}

// A run as the main window drives it: create, load, clear the run counters,
// answer, show the texts, save at exit.
void TestTotaisStore::scoresFromTheStore()
{
    QFETCH(QByteArray, respostasGuardadas);
    QFETCH(QByteArray, certasGuardadas);
    QFETCH(QString, respostas);
    QFETCH(QString, jogo);
    QFETCH(QString, total);
    QFETCH(QByteArray, respostasGravadas);
    QFETCH(QByteArray, certasGravadas);

    // A null row writes nothing and leaves no file, so CriarTotais has to create one.
    if (!respostasGuardadas.isNull())
        m_pasta->escrever("[General]\nTotalRespostas=" + respostasGuardadas
                         + "\nTotalRespostasCertas=" + certasGuardadas + "\n");

    TotaisStore store;
    Placar placar;
    store.CriarTotais();
    // Creation writes "0" for both keys only when the store did not exist; the check runs only for
    // those rows.
    if (respostasGuardadas.isNull()) {
        const auto criados = m_pasta->valores();
        QCOMPARE(criados.value("TotalRespostas"), QByteArray("0"));
        QCOMPARE(criados.value("TotalRespostasCertas"), QByteArray("0"));
    }
    // Order as at start: LerTotais fills the totals, then zerarSessao clears only the run
    // counters, so "Jogo" counts just the answers given next while "Total" is the loaded totals
    // plus them (7 / 10 before any answer).
    store.LerTotais(placar);
    placar.zerarSessao();
    responder(placar, respostas);
    QCOMPARE(placar.textoJogo(), jogo);
    QCOMPARE(placar.textoTotal(), total);

    // Saving must leave the file holding the expected texts and the Placar showing the same total
    // as before.
    store.GravarTotais(placar);
    const auto gravados = m_pasta->valores();
    QCOMPARE(gravados.value("TotalRespostas"), respostasGravadas);
    QCOMPARE(gravados.value("TotalRespostasCertas"), certasGravadas);
    QCOMPARE(placar.textoTotal(), total); // one copy: the store now holds what it shows
}

void TestTotaisStore::readsDecimalText_data()
{
    QTest::addColumn<QByteArray>("texto");
    // The int each total must hold: text above 2147483647 lands as its 32-bit two's complement, so
    // 4294967295 becomes -1.
    QTest::addColumn<int>("valor");
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("11") << QByteArray("11") << 11;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    // Thirty characters, yet leading zeros do not count against the value, while the thirty-digit
    // text in rejectsOtherData is refused for its size.
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000004294967295") << -1;
    QTest::newRow("2147483647") << QByteArray("2147483647") << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 is not an int; the text 2147483648
    // lands as -2147483648.
    QTest::newRow("2147483648") << QByteArray("2147483648") << -2147483647 - 1;
    QTest::newRow("4294967295") << QByteArray("4294967295") << -1;
    QTest::newRow("-1") << QByteArray("-1") << -1;
    // The lowest signed value is the bottom of the accepted range; one below it is refused.
    QTest::newRow("-2147483648") << QByteArray("-2147483648") << -2147483647 - 1;
}

void TestTotaisStore::readsDecimalText()
{
    QFETCH(QByteArray, texto);
    QFETCH(int, valor);
    // Both keys get the same text, so one row checks the reading of each.
    m_pasta->escrever("[General]\nTotalRespostas=" + texto + "\nTotalRespostasCertas=" + texto + "\n");

    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    QCOMPARE(placar.RespostasTotal(), valor);
    QCOMPARE(placar.CertasTotal(), valor);
}

void TestTotaisStore::rejectsOtherData_data()
{
    // Each row gives TotalRespostas a value that is present but is no plain decimal in
    // -2147483648..4294967295; each must be reported as an invalid type, not as missing data.
    QTest::addColumn<QByteArray>("texto");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("one character") << QByteArray("x");
    QTest::newRow("empty text") << QByteArray("");
    QTest::newRow("a list") << QByteArray("1, 2");
    // The first values just outside the accepted range on each side.
    QTest::newRow("above 4294967295") << QByteArray("4294967296");
    QTest::newRow("below -2147483648") << QByteArray("-2147483649");
    QTest::newRow("far too long") << QByteArray("123456789012345678901234567890");
    QTest::newRow("a fraction") << QByteArray("1.5");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    // A leading '+' is refused even though a leading '-' is accepted.
    QTest::newRow("plus sign") << QByteArray("+5");
    QTest::newRow("minus alone") << QByteArray("-");
    // QSettings' own encoded forms for a byte array and for an invalid variant are refused like
    // any other non-decimal text.
    QTest::newRow("raw bytes") << QByteArray("@ByteArray(5)");
    QTest::newRow("invalid variant") << QByteArray("@Invalid()");
}

// Not the decimal text of a 32-bit number: the value's type is wrong, the
// other total still loads, and the answers start from the right answers read.
void TestTotaisStore::rejectsOtherData()
{
    QFETCH(QByteArray, texto);
    m_pasta->escrever("[General]\nTotalRespostas=" + texto + "\nTotalRespostasCertas=7\n");

    TotaisStore store;
    Placar placar;
    // Starting both totals at 99 shows that the failed read still sets both: answers take the 7
    // right answers read instead of keeping 99.
    placar.definirTotais(99, 99);
    // erroDe returns the error text of the call it wraps, or "(no error)" when there is none.
    QCOMPARE(erroDe([&] { store.LerTotais(placar); }),
             QStringLiteral("Invalid data type for 'TotalRespostas'"));
    QCOMPARE(placar.RespostasTotal(), 7);
    QCOMPARE(placar.CertasTotal(), 7);
}

void TestTotaisStore::failedReadsKeepTheOtherTotal_data()
{
    QTest::addColumn<QByteArray>("existente"); // null: no file
    // The first failure reported; FalhaLerRespostas is the text expected whenever TotalRespostas
    // is not found, including no file, an empty file and keys under another group.
    QTest::addColumn<QString>("erro");
    QTest::addColumn<int>("respostasLidas");
    QTest::addColumn<int>("certasLidas");
    QTest::addColumn<QByteArray>("respostasGravadas");
    QTest::addColumn<QByteArray>("certasGravadas");

    // Answers fall back to the 7 right answers, so one right answer later saves 8 for both.
    QTest::newRow("TotalRespostas deleted: answers start from the right ones")
        << QByteArray("[General]\nTotalRespostasCertas=7\n") << FalhaLerRespostas
        << 7 << 7 << QByteArray("8") << QByteArray("8");
    QTest::newRow("TotalRespostas not a number: answers start from the right ones")
        << QByteArray("[General]\nTotalRespostas=abc\nTotalRespostasCertas=7\n")
        << "Invalid data type for 'TotalRespostas'" << 7 << 7 << QByteArray("8") << QByteArray("8");
    // A bad right-answers value reads as 0 while answers keep 10; one right answer then saves 11
    // and 1.
    QTest::newRow("TotalRespostasCertas a one-character text")
        << QByteArray("[General]\nTotalRespostas=10\nTotalRespostasCertas=x\n")
        << "Invalid data type for 'TotalRespostasCertas'" << 10 << 0 << QByteArray("11") << QByteArray("1");
    QTest::newRow("TotalRespostasCertas deleted")
        << QByteArray("[General]\nTotalRespostas=10\n")
        << "Failed to get data for 'TotalRespostasCertas'" << 10 << 0 << QByteArray("11") << QByteArray("1");
    // An empty TotalRespostasCertas is invalid too, yet only the TotalRespostas error is reported,
    // and both totals are 0.
    QTest::newRow("both bad, the first is told")
        << QByteArray("[General]\nTotalRespostas=abc\nTotalRespostasCertas=\n")
        << "Invalid data type for 'TotalRespostas'" << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("missing, then wrong type")
        << QByteArray("[General]\nTotalRespostasCertas=zz\n") << FalhaLerRespostas
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("empty file") << QByteArray("") << FalhaLerRespostas
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    QTest::newRow("no file") << QByteArray() << FalhaLerRespostas
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    // Only [General] is read; the same keys under [Outro] count as not found.
    QTest::newRow("values in another group")
        << QByteArray("[Outro]\nTotalRespostas=10\nTotalRespostasCertas=7\n") << FalhaLerRespostas
        << 0 << 0 << QByteArray("1") << QByteArray("1");
    // Non-text bytes with embedded NULs; sizeof minus one keeps every byte but the literal's final
    // NUL, where building from the bare pointer would stop at the first NUL.
    static const char binario[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    QTest::newRow("only binary bytes")
        << QByteArray(binario, sizeof binario - 1) << FalhaLerRespostas
        << 0 << 0 << QByteArray("1") << QByteArray("1");
}

// Both values are read and the first failure is told. At exit a total that
// still cannot be read is replaced by this run's own total (here one right
// answer), and the other gets the run added; the next start loads cleanly,
// with never more right answers than answers.
void TestTotaisStore::failedReadsKeepTheOtherTotal()
{
    QFETCH(QByteArray, existente);
    QFETCH(QString, erro);
    QFETCH(int, respostasLidas);
    QFETCH(int, certasLidas);
    QFETCH(QByteArray, respostasGravadas);
    QFETCH(QByteArray, certasGravadas);

    if (!existente.isNull())
        m_pasta->escrever(existente);
    TotaisStore store;
    Placar placar;
    // The preset 99s make any total the read left alone visible; every row expects both replaced.
    placar.definirTotais(99, 99);
    QCOMPARE(erroDe([&] { store.LerTotais(placar); }), erro);
    QCOMPARE(placar.RespostasTotal(), respostasLidas);
    QCOMPARE(placar.CertasTotal(), certasLidas);

    // One right answer adds one to both totals: 7/7 becomes 8/8, 10/0 becomes 11/1, and 0/0
    // becomes 1/1.
    placar.registar(true);
    store.GravarTotais(placar);
    const auto gravados = m_pasta->valores();
    QCOMPARE(gravados.value("TotalRespostas"), respostasGravadas);
    QCOMPARE(gravados.value("TotalRespostasCertas"), certasGravadas);

    // A second store and Placar stand for the next start: the file written at exit must load with
    // no error and give back the saved answer count.
    TotaisStore seguinte;
    Placar outro;
    QCOMPARE(erroDe([&] { seguinte.LerTotais(outro); }), QStringLiteral("(no error)"));
    QCOMPARE(outro.RespostasTotal(), respostasGravadas.toInt());
}

// Bytes that are no text at all, the same on every run.
static QByteArray lixoBinario(qsizetype tamanho)
{
    // The fixed seed makes every call return the same bytes, so a row's before and after contents
    // can each call lixoBinario and still match.
    QRandomGenerator gerador(9);
    QByteArray bytes(tamanho, Qt::Uninitialized);
    // bounded(256) yields 0 through 255, so any byte can appear, NUL and line ends included.
    for (char &b : bytes)
        b = static_cast<char>(gerador.bounded(256));
    return bytes;
}

void TestTotaisStore::damagedFilesKeepTheirTotals_data()
{
    QTest::addColumn<QByteArray>("antes");
    QTest::addColumn<QString>("erro"); // empty: loads without one
    QTest::addColumn<QString>("total");
    QTest::addColumn<QByteArray>("depois"); // after one right answer and a save

    // Before and after share every byte but the two values: 100/50 before, 101/51 after one right
    // answer.
    const QByteArray valores = "TotalRespostas=100\nTotalRespostasCertas=50\n";
    const QByteArray gravados = "TotalRespostas=101\nTotalRespostasCertas=51\n";
    const QString semErro;
    const QString cem = QStringLiteral("Total: 50 / 100");

    QTest::newRow("a stray line") << "[General]\n" + valores + "foo bar\n"
        << semErro << cem << "[General]\n" + gravados + "foo bar\n";
    // A section header left open after the values is kept and does not hide them.
    QTest::newRow("a [broken line") << "[General]\n" + valores + "[broken\n"
        << semErro << cem << "[General]\n" + gravados + "[broken\n";
    // The keys after an unclosed header are still read, and the header is kept as written.
    QTest::newRow("a header without its ]") << "[General\n" + valores
        << semErro << cem << "[General\n" + gravados;
    // A UTF-8 byte-order mark before the first key survives the save.
    QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + valores
        << semErro << cem << "\xEF\xBB\xBF" + gravados;
    const QByteArray nulos("\0\0\0\0\n", 5);
    QTest::newRow("NUL bytes between the values")
        << "[General]\nTotalRespostas=100\n" + nulos + "TotalRespostasCertas=50\n" << semErro << cem
        << "[General]\nTotalRespostas=101\n" + nulos + "TotalRespostasCertas=51\n";
    // 4096 random bytes after the values: the values are still read, and the save rewrites only
    // them, leaving the junk byte for byte.
    QTest::newRow("random bytes after the values") << "[General]\n" + valores + lixoBinario(4096)
        << semErro << cem << "[General]\n" + gravados + lixoBinario(4096);
    // Line ends are kept as the file has them; CR LF and bare CR both work.
    QTest::newRow("CR LF line ends")
        << QByteArray("[General]\r\nTotalRespostas=100\r\nTotalRespostasCertas=50\r\n") << semErro << cem
        << QByteArray("[General]\r\nTotalRespostas=101\r\nTotalRespostasCertas=51\r\n");
    QTest::newRow("CR line ends")
        << QByteArray("[General]\rTotalRespostas=100\rTotalRespostasCertas=50\r") << semErro << cem
        << QByteArray("[General]\rTotalRespostas=101\rTotalRespostasCertas=51\r");
    // Whitespace around the key, the '=' and the value is kept; only the digits change.
    QTest::newRow("spaces around =")
        << QByteArray("[General]\n  TotalRespostas = 100 \n\tTotalRespostasCertas\t=\t50\n") << semErro << cem
        << QByteArray("[General]\n  TotalRespostas = 101 \n\tTotalRespostasCertas\t=\t51\n");
    // With no header at all, top-of-file keys count as [General]; the quotes and the "; mine"
    // comment survive the save.
    QTest::newRow("quoted, and with a comment")
        << QByteArray("TotalRespostas=\"100\"\nTotalRespostasCertas=50 ; mine\n") << semErro << cem
        << QByteArray("TotalRespostas=\"101\"\nTotalRespostasCertas=51 ; mine\n");
    // With the key twice, the last line's 100 is read and is the only line rewritten; the earlier
    // 7 stays.
    QTest::newRow("the last line of a key counts")
        << "[General]\nTotalRespostas=7\n" + valores << semErro << cem
        << "[General]\nTotalRespostas=7\n" + gravados;
    // TotalRespostas=3 under [Janela] is neither read nor changed.
    QTest::newRow("other keys and sections")
        << "; the player's notes\n[General]\nNome=Ana\n" + valores
               + "\n[Janela]\nTotalRespostas=3\nlargura=640\n" << semErro << cem
        << "; the player's notes\n[General]\nNome=Ana\n" + gravados
               + "\n[Janela]\nTotalRespostas=3\nlargura=640\n";
    // A lowercase [general] later in the file holds the values that are read and rewritten.
    QTest::newRow("values in a second [general]")
        << "[General]\nNome=Ana\n[Janela]\nx=1\n[general]\n" + valores << semErro << cem
        << "[General]\nNome=Ana\n[Janela]\nx=1\n[general]\n" + gravados;
    // A missing final line end stays missing after the save.
    QTest::newRow("no line end at the end")
        << QByteArray("[General]\nTotalRespostas=100\nTotalRespostasCertas=50") << semErro << cem
        << QByteArray("[General]\nTotalRespostas=101\nTotalRespostasCertas=51");

    // A value that is missing gets its line at the end of [General], or in a
    // new [General] at the top.
    QTest::newRow("answers missing, other keys around")
        << QByteArray("[General]\nNome=Ana\nTotalRespostasCertas=50\n\n[Janela]\nx=1\n") << FalhaLerRespostas
        << "Total: 50 / 50"
        << QByteArray("[General]\nNome=Ana\nTotalRespostasCertas=51\nTotalRespostas=51\n\n[Janela]\nx=1\n");
    // A file using CR LF with no [General] gets the new section at the top, with the same line
    // ends and a blank line before [Janela].
    QTest::newRow("both missing, no [General]")
        << QByteArray("[Janela]\r\nx=1\r\n") << FalhaLerRespostas << "Total: 0 / 0"
        << QByteArray("[General]\r\nTotalRespostas=1\r\nTotalRespostasCertas=1\r\n\r\n[Janela]\r\nx=1\r\n");
    // The missing key is appended after the last line, which first gets its line end; the totals
    // load as 100 answers and 0 right.
    QTest::newRow("right answers missing, last line without its end")
        << QByteArray("[General]\nTotalRespostas=100") << "Failed to get data for 'TotalRespostasCertas'"
        << "Total: 0 / 100"
        << QByteArray("[General]\nTotalRespostas=101\nTotalRespostasCertas=1\n");
}

// Each value present and valid under [General] is read whatever else the file
// holds, and a save changes the two values and not one other byte.
void TestTotaisStore::damagedFilesKeepTheirTotals()
{
    QFETCH(QByteArray, antes);
    QFETCH(QString, erro);
    QFETCH(QString, total);
    QFETCH(QByteArray, depois);

    m_pasta->escrever(antes);
    TotaisStore store;
    Placar placar;
    // CriarTotais runs first, as at start; on an existing file it changes nothing, so the bytes
    // compared later come from the row alone.
    store.CriarTotais();
    const QString lido = erroDe([&] { store.LerTotais(placar); });
    // An empty erro column stands for a clean load, reported as "(no error)".
    QCOMPARE(lido, erro.isEmpty() ? QStringLiteral("(no error)") : erro);
    QCOMPARE(placar.textoTotal(), total);

    placar.registar(true);
    store.GravarTotais(placar);
    // Byte-exact comparison: the save may change the two values and nothing else.
    QCOMPARE(m_pasta->conteudo(), depois);

    TotaisStore seguinte;
    Placar outro;
    QCOMPARE(erroDe([&] { seguinte.LerTotais(outro); }), QStringLiteral("(no error)"));
    // A fresh store reading the saved file shows the same total as the Placar that saved it.
    QCOMPARE(outro.textoTotal(), placar.textoTotal());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTotaisStore)
#include "tst_totaisstore.moc"
