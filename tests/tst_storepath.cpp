// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the store meets at and beside its path: something other than a
// regular file, the new copies a killed save left behind, a file that
// belongs to another user.

#include "score/totalsstore.h"
#include "scoretest.h"
#include "testfolder.h"

#include <QDateTime>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using Score::Counters;
using Score::TotalsStore;

namespace {

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

} // namespace

class TestStorePath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void onlyARegularFileIsReadOrReplaced_data();
    void onlyARegularFileIsReadOrReplaced();
    void leftoverCopiesAreRemovedWhenTheStoreIsWritten();
    void replacedFileKeepsItsOwner();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestStorePath::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir().mkpath(m_folder->fileFolder()));
}

void TestStorePath::cleanup()
{
    m_folder.reset();
}

void TestStorePath::onlyARegularFileIsReadOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("larger than any store") << QStringLiteral("large");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
    // Device nodes of the test's own (made only by root), so a fault here
    // replaces nothing of the machine's.
    QTest::newRow("device node") << QStringLiteral("node");
    QTest::newRow("link to a device node") << QStringLiteral("link to node");
}

// A store path that holds anything but a regular file (after following links),
// or a file larger than any store could be, is an error to read and is never
// replaced, whatever the run counted. (A FIFO, which would block the reader,
// is tried on the real program in tst_program.)
void TestStorePath::onlyARegularFileIsReadOrReplaced()
{
    QFETCH(QString, kind);
    const QString path = m_folder->filePath();
    const QString node = m_folder->fileFolder() + QStringLiteral("/null");
    if (kind == QLatin1String("large")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[General]\nTotalRespostas=1\nTotalRespostasCertas=1\n") > 0);
        QVERIFY(f.resize(64 * 1024 * 1024 + 1)); // sparse: costs the disk nothing
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        if (::geteuid() != 0)
            QSKIP("only root makes device nodes");
        const QString made = kind == QLatin1String("node") ? path : node;
        QCOMPARE(::mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        if (made != path)
            QVERIFY(QFile::link(node, path));
    }
    const struct stat before = statusOf(path);

    TotalsStore store;
    Counters counters;
    store.CriarTotais();
    QCOMPARE(errorOf([&] { store.LerTotais(counters); }), ReadAnswersFailure);
    answer(counters, QStringLiteral("CE"));
    QCOMPARE(errorOf([&] { store.GravarTotais(counters); }), WriteFailure);

    const struct stat after = statusOf(path);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(QFileInfo(path).isSymLink(), kind.startsWith(QLatin1String("link")) || kind == QLatin1String("zero"));
}

// A copy killed between writing its new copy of the store and putting it in
// place leaves that copy beside the store. The next save removes such copies
// once they are older than a save could take, recognised by QSaveFile's exact
// naming (the file's name, a dot, six letters) and nothing else.
void TestStorePath::leftoverCopiesAreRemovedWhenTheStoreIsWritten()
{
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    const QString base = m_folder->filePath();
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList leftovers = {base + QStringLiteral(".AbCdEf"), base + QStringLiteral(".zzzzzz")};
    const QStringList kept = {
        base + QStringLiteral(".GhIjKl"),  // fresh: a live save's
        base + QStringLiteral(".AbCdE1"),  // not six letters
        base + QStringLiteral(".AbCdEfG"), // seven
        base + QStringLiteral(".bak"),
        base + QStringLiteral("AbCdEf"),
        m_folder->fileFolder() + QStringLiteral("/Outro.conf.AbCdEf"),
    };
    for (const QString &name : leftovers + kept) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("[General]\nTotalRespostas=10\n") > 0);
        QVERIFY(f.flush());
        if (name != kept.constFirst())
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    store.GravarTotais(counters); // nothing counted: nothing written, nothing removed
    for (const QString &name : leftovers)
        QVERIFY2(QFileInfo::exists(name), qPrintable(name));

    answer(counters, QStringLiteral("C"));
    store.GravarTotais(counters);
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(QFileInfo::exists(name), qPrintable(name));
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("11"));
}

// Run by root on a user's folder, a save leaves the file the user's, with its
// mode, so the user can still save afterwards.
void TestStorePath::replacedFileKeepsItsOwner()
{
    if (::geteuid() != 0)
        QSKIP("only root can save over another user's file");
    m_folder->write("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    const QByteArray path = QFile::encodeName(m_folder->filePath());
    QCOMPARE(::chown(path.constData(), 4321, 4322), 0);
    QCOMPARE(::chmod(path.constData(), 0600), 0);

    TotalsStore store;
    Counters counters;
    store.LerTotais(counters);
    answer(counters, QStringLiteral("C"));
    store.GravarTotais(counters);

    const struct stat after = statusOf(m_folder->filePath());
    QCOMPARE(after.st_uid, uid_t(4321));
    QCOMPARE(after.st_gid, gid_t(4322));
    QCOMPARE(after.st_mode & 07777, mode_t(0600));
    QCOMPARE(m_folder->values().value("TotalRespostas"), QByteArray("11"));
}

QTEST_GUILESS_MAIN(TestStorePath)
#include "tst_storepath.moc"
