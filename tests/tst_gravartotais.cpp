// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretest.h"
#include "testfolder.h"
#include "score/totalsstore.h"

#include <QProcess>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Score::Counters;
using Score::StoreError;
using Score::TotalsStore;

namespace {

// Makes a file or folder refuse writes for as long as it lives, root included:
// root ignores permission bits, so it gets the immutable attribute instead.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_path(path)
        , m_root(::geteuid() == 0)
        , m_permissions(QFile::permissions(path))
    {
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions & ~(QFile::WriteOwner | QFile::WriteUser
                                                              | QFile::WriteGroup | QFile::WriteOther));
    }
    ~ReadOnlyFile() { undo(); }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Whether writes really are refused here (chattr may be missing, or the
    // file system may not know the attribute).
    bool refuses() const
    {
        if (QFileInfo(m_path).isDir()) {
            QFile probe(m_path + QStringLiteral("/sonda"));
            const bool opened = probe.open(QIODevice::WriteOnly);
            if (opened)
                probe.remove();
            return !opened;
        }
        QFile filePath(m_path);
        return !filePath.open(QIODevice::ReadWrite);
    }

    void undo()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }

private:
    QString m_path;
    bool m_root;
    QFile::Permissions m_permissions;
    bool m_done = false;
};

} // namespace

// Saving the totals at exit: both values every time, each answer once, a
// refusal that changes nothing, and two copies of the game at once.
class TestGravarTotais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unreadableValueIsKept_data();
    void unreadableValueIsKept();
    void savingAgainCountsNothingTwice();
    void refusedWriteLeavesTheFileUnchanged_data();
    void refusedWriteLeavesTheFileUnchanged();
    void refusedCreateLeavesNoFile();
    void storePathTakenByAFolder();
    void fileDamagedDuringTheRunIsRewritten();
    void savedFileStaysReadableByQSettings();
    void fullDiskLeavesTheStoreAsItWas_data();
    void fullDiskLeavesTheStoreAsItWas();
    void twoCopiesKeepBothRunsAnswers();
    void concurrentSavesLoseNothing();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestGravarTotais::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
}

void TestGravarTotais::cleanup()
{
    m_folder.reset();
}

void TestGravarTotais::unreadableValueIsKept_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("digits with a space") << QByteArray("1 234");
    QTest::newRow("plus sign") << QByteArray("+3");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("decimal point") << QByteArray("12.0");
    QTest::newRow("2^64") << QByteArray("18446744073709551616");
    QTest::newRow("leading zeros, readable") << QByteArray("010");
}

// A total someone damaged by hand is never lost to a save: a run that counted
// nothing leaves the file as it is (and does not make it again if it went
// away); a run that counted answers writes its own total and keeps the old
// line above it as a comment, where it can be read and put back.
void TestGravarTotais::unreadableValueIsKept()
{
    QFETCH(QByteArray, stored);
    const QByteArray before = "[General]\nTotalRespostas=" + stored + "\nTotalRespostasCertas=7\n";
    m_folder->write(before);
    TotalsStore store;
    Counters counters;
    errorOf([&] { store.LerTotais(counters); });
    store.GravarTotais(counters);
    QCOMPARE(m_folder->content(), before);

    answer(counters, QStringLiteral("C"));
    store.GravarTotais(counters);
    if (stored == "010") {
        QCOMPARE(m_folder->content(), QByteArray("[General]\nTotalRespostas=11\nTotalRespostasCertas=8\n"));
    } else {
        QCOMPARE(m_folder->content(), "[General]\n; TotalRespostas=" + stored
                 + "\nTotalRespostas=8\nTotalRespostasCertas=8\n");
        QCOMPARE(QSettings(m_folder->filePath(), QSettings::IniFormat).value(QStringLiteral("TotalRespostas")).toInt(), 8);
    }

    QVERIFY(QDir(m_folder->fileFolder()).removeRecursively());
    store.GravarTotais(counters);
    QVERIFY(!QFileInfo::exists(m_folder->filePath()));
}

// A retried exit, or a save without a load (start-up stopped at CriarTotais),
// adds each answer once.
void TestGravarTotais::savingAgainCountsNothingTwice()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));
    store.GravarTotais(counters);
    store.GravarTotais(counters);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("12"));
    answer(counters, QStringLiteral("C"));
    store.GravarTotais(counters);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("13"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("9"));

    TotalsStore unread;
    Counters fromTheStart;
    answer(fromTheStart, QStringLiteral("CC"));
    unread.GravarTotais(fromTheStart);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("15"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("11"));
}

void TestGravarTotais::refusedWriteLeavesTheFileUnchanged_data()
{
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only file") << true << false;
    QTest::newRow("read-only folder") << false << true;
    QTest::newRow("read-only file and folder") << true << true;
}

// The exit reports the refusal, the file keeps its bytes, and nothing of the
// failed attempt shows up later: once the store takes writes again, a retry
// saves each answer once.
void TestGravarTotais::refusedWriteLeavesTheFileUnchanged()
{
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, readOnlyFolder);

    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));
    const QByteArray before = m_folder->content();

    std::vector<std::unique_ptr<ReadOnlyFile>> blockers;
    if (readOnlyFile)
        blockers.push_back(std::make_unique<ReadOnlyFile>(m_folder->filePath()));
    if (readOnlyFolder)
        blockers.push_back(std::make_unique<ReadOnlyFile>(m_folder->fileFolder()));
    for (const auto &b : blockers)
        if (!b->refuses())
            QSKIP("Cannot make the store refuse writes here: as root that needs chattr +i, "
                  "which is missing or not supported by this file system.");

    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), WriteFailure);
    QCOMPARE(m_folder->content(), before);
    QCOMPARE(counters.RespostasTotal(), 12);
    QCOMPARE(counters.CertasTotal(), 8);
    TotalsStore otherCopy;
    Counters readValue;
    otherCopy.LerTotais(readValue);
    QCOMPARE(readValue.RespostasTotal(), 10);
    QCOMPARE(readValue.CertasTotal(), 7);

    for (const auto &b : blockers)
        b->undo();
    TotalsStore freshCopy; // opening the store afresh writes nothing either
    freshCopy.LerTotais(readValue);
    QCOMPARE(readValue.RespostasTotal(), 10);
    QCOMPARE(m_folder->content(), before);
    store.GravarTotais(counters);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("12"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("8"));
}

// A folder that refuses the new file: CriarTotais reports it, and no value of
// the failed attempt lingers to be read or written later.
void TestGravarTotais::refusedCreateLeavesNoFile()
{
    const QString folder = m_folder->fileFolder();
    QVERIFY(QDir().mkpath(folder));
    TotalsStore store;
    {
        ReadOnlyFile blocker(folder);
        if (!blocker.refuses())
            QSKIP("Cannot make the folder refuse writes here: as root that needs chattr +i, "
                  "which is missing or not supported by this file system.");
        QCOMPARE(errorOf([&] { store.CriarTotais(); }), WriteFailure);
        QVERIFY(!QFileInfo::exists(m_folder->filePath()));
    }
    Counters counters;
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }), ReadAnswersFailure);
    QVERIFY(!QFileInfo::exists(m_folder->filePath()));

    store.CriarTotais();
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("0"));
}

// Something other than a file where the store should be: it "exists", cannot
// be read, and refuses writes, on any machine and as any user.
void TestGravarTotais::storePathTakenByAFolder()
{
    QVERIFY(QDir().mkpath(m_folder->filePath()));
    TotalsStore store;
    Counters counters;
    store.CriarTotais();
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }), ReadAnswersFailure);
    counters.record(true);
    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), WriteFailure);
    QVERIFY(QFileInfo(m_folder->filePath()).isDir());
}

// Damaged by someone else after start-up: at exit the values that cannot be
// read are replaced by this run's totals, and the rest of the file is kept.
void TestGravarTotais::fileDamagedDuringTheRunIsRewritten()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));
    m_folder->write("[General]\nTotalRespostas=lixo\nNome=Ana\nTotalRespostasCertas=\n");

    store.GravarTotais(counters);
    QCOMPARE(m_folder->content(),
             QByteArray("[General]\n; TotalRespostas=lixo\nTotalRespostas=12\nNome=Ana\nTotalRespostasCertas=8\n"));
    TotalsStore next;
    Counters readValue;
    next.LerTotais(readValue);
    QCOMPARE(readValue.totalText(), QStringLiteral("Total: 8 / 12"));
}

// The file the store makes, and the file it saves over one with other keys,
// read back by Qt's own settings class.
void TestGravarTotais::savedFileStaysReadableByQSettings()
{
    const auto readWithQSettings = [this] {
        QSettings settings(m_folder->filePath(), QSettings::NativeFormat);
        QStringList readValues;
        for (const QString &key : settings.allKeys())
            readValues << key + u'=' + settings.value(key).toString();
        readValues.sort();
        readValues << QString::number(settings.status());
        return readValues;
    };

    TotalsStore store;
    store.CriarTotais();
    QCOMPARE(readWithQSettings(), (QStringList{"TotalRespostas=0", "TotalRespostasCertas=0", "0"}));

    m_folder->write("[General]\nNome=Ana\nTotalRespostas=10\n\n[Janela]\nlargura=640\n");
    Counters counters;
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }),
             QStringLiteral("Failed to get data for 'TotalRespostasCertas'"));
    answer(counters, QStringLiteral("CE"));
    store.GravarTotais(counters);
    QCOMPARE(readWithQSettings(), (QStringList{"Janela/largura=640", "Nome=Ana", "TotalRespostas=12",
                                             "TotalRespostasCertas=1", "0"}));
}

void TestGravarTotais::fullDiskLeavesTheStoreAsItWas_data()
{
    QTest::addColumn<int>("byteCount"); // of the store, with other keys
    QTest::addColumn<int>("limit");  // room for one file
    // Qt sends a large write straight to the file, and keeps a small one to
    // write it when the file is closed; the room runs out in each place.
    QTest::newRow("a write falls short") << 64 * 1024 << 16 * 1024;
    QTest::newRow("the last bytes fail at the close") << 8 * 1024 << 4 * 1024;
}

// A disk with too little room for the new file: the save is reported and the
// store keeps every byte. The child process may write only so much per file
// (the lock file fits, the store does not), so the write fails part way, as on
// a full disk, with no root and no special file system.
void TestGravarTotais::fullDiskLeavesTheStoreAsItWas()
{
    QFETCH(int, byteCount);
    QFETCH(int, limit);

    QByteArray before = "[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n\n[Outro]\n";
    for (int i = 0; before.size() < byteCount; ++i)
        before += "chave" + QByteArray::number(i) + "=valor\n";
    m_folder->write(before);
    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("CE"));

    int fds[2];
    QVERIFY(::pipe(fds) == 0);
    const pid_t childWidget = ::fork();
    QVERIFY(childWidget >= 0);
    if (childWidget == 0) {
        ::close(fds[0]);
        QByteArray answer;
        rlimit maxSize{};
        if (::getrlimit(RLIMIT_FSIZE, &maxSize) != 0 || ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            answer = "(could not set up the file size limit)";
        maxSize.rlim_cur = static_cast<rlim_t>(limit);
        if (answer.isEmpty() && ::setrlimit(RLIMIT_FSIZE, &maxSize) != 0)
            answer = "(could not set up the file size limit)";
        if (answer.isEmpty())
            answer = errorOf([&] { store.GravarTotais(counters); }).toUtf8();
        const bool written = ::write(fds[1], answer.constData(), answer.size()) == answer.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray answer;
    char block[256];
    for (ssize_t readValues; (readValues = ::read(fds[0], block, sizeof block)) > 0;)
        answer.append(block, readValues);
    ::close(fds[0]);
    int state = 0;
    QCOMPARE(::waitpid(childWidget, &state, 0), childWidget);
    QVERIFY(WIFEXITED(state) && WEXITSTATUS(state) == 0);

    QCOMPARE(QString::fromUtf8(answer), WriteFailure);
    QCOMPARE(m_folder->content(), before);
    // No half-written copy or lock file is left beside the store.
    QCOMPARE(QDir(m_folder->fileFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Quorbel Bandeiras.conf")});

    // With room again, the same run saves its answers once.
    store.GravarTotais(counters);
    QCOMPARE(m_folder->content(),
             QByteArray(before).replace("TotalRespostas=10\nTotalRespostasCertas=7\n",
                                       "TotalRespostas=12\nTotalRespostasCertas=8\n"));
}

// Two copies of the game, each loading 10/7 at its start: whichever exits
// last, the store ends with both runs' answers, and each copy's total text
// shows what it wrote.
void TestGravarTotais::twoCopiesKeepBothRunsAnswers()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotalsStore storeA, storeB;
    Counters copyA, copyB;
    storeA.CriarTotais();
    storeA.LerTotais(copyA);
    storeB.CriarTotais();
    storeB.LerTotais(copyB);

    answer(copyA, QStringLiteral("CCE"));
    answer(copyB, QStringLiteral("EEEEC"));
    storeA.GravarTotais(copyA);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("13"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("9"));
    storeB.GravarTotais(copyB);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("18"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("10"));
    QCOMPARE(copyA.totalText(), QStringLiteral("Total: 9 / 13"));
    QCOMPARE(copyB.totalText(), QStringLiteral("Total: 10 / 18"));

    answer(copyA, QStringLiteral("C")); // copy A plays on and exits again
    storeA.GravarTotais(copyA);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("19"));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"), QByteArray("11"));
}

// Saves racing each other: the lock keeps every answer.
void TestGravarTotais::concurrentSavesLoseNothing()
{
    constexpr int copies = 4;
    constexpr int saves = 10;
    TotalsStore initial;
    initial.CriarTotais();

    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < copies; ++i) {
        workers.emplace_back([&failures] {
            try {
                TotalsStore store;
                Counters counters;
                store.LerTotais(counters);
                for (int g = 0; g < saves; ++g) {
                    counters.record(g % 2 == 0);
                    store.GravarTotais(counters);
                }
            } catch (const StoreError &) {
                ++failures;
            }
        });
    }
    for (auto &worker : workers)
        worker.join();

    QCOMPARE(failures.load(), 0);
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray::number(copies * saves));
    QCOMPARE(m_folder->values().value("TotalRespostasCertas"),
             QByteArray::number(copies * ((saves + 1) / 2)));
}

QTEST_GUILESS_MAIN(TestGravarTotais)
#include "tst_gravartotais.moc"
