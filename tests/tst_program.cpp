// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testapplication.h"
#include "messageboxes.h"
#include "testfolder.h"
#include "windowbench.h"
#include "writes.h"
#include "app/program.h"
#include "ui/picturebox.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QtGui/private/qguiapplication_p.h>

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <sys/stat.h>

namespace {

using Action = std::function<void(Program &)>;

// The store the real program meets.
enum class Store {
    Fine,
    Unwritable, // taken by a folder once the program has started
    Damaged,    // a total that is no number, reported at start-up
    Fifo,             // a FIFO where the store's file should be
    OrganisationFifo, // a FIFO at the organisation's file beside the store's folder
};

bool isFifo(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Runs the event loop as main() does, until the program ends it; a program
// that never ends fails the test instead of hanging it.
int run()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        QCoreApplication::exit(99);
    });
    watchdog.start(15000);
    return QCoreApplication::exec();
}

// Shows the program's main window and waits until it is on screen; then,
// when pictures are named, starts a game and clicks each in turn. False when
// the window never showed.
bool showAndPlay(Program &program, const QStringList &pictures = {})
{
    program.show();
    TfrmP &frmP = program.frmP();
    if (!QTest::qWaitForWindowExposed(&frmP))
        return false;
    if (!pictures.isEmpty())
        click(findIn<QToolButton>(&frmP, QStringLiteral("btJogar")));
    for (const QString &picture : pictures)
        click(findIn<PictureBox>(&frmP, picture));
    return true;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listWindowOpensModallyAndStaysTheSame();
    void everyWayOutWritesOnceAndEnds_data();
    void everyWayOutWritesOnceAndEnds();
    void failedWriteStillEnds_data();
    void failedWriteStillEnds();
    void checkpointSavesAndGoesOn();
    void signalWaitsOutAnotherCopysSlowSave();
    void signalDuringStartUpErrorBoxEndsAfterSaving();
    void realProgramEndsOnSignals_data();
    void realProgramEndsOnSignals();

private:
    QString filePath() const { return m_folder->filePath(); }

    std::unique_ptr<TestFolder> m_folder;
};

void TestProgram::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY(m_folder->isValid());
}

// The list is shown only by Lista, modally: while it is open, a click on the
// main window reaches nothing. Every opening shows the one list window, where
// and as the player left it.
void TestProgram::listWindowOpensModallyAndStaysTheSame()
{
    Program program;
    QVERIFY(showAndPlay(program));
    TfrmP &frmP = program.frmP();
    const QPoint centre = frmP.screen()->availableGeometry().center();
    QVERIFY((frmP.frameGeometry().center() - centre).manhattanLength() <= 2);

    auto *playButton = findIn<QToolButton>(&frmP, QStringLiteral("btJogar"));
    auto *listWindow = findIn<QToolButton>(&frmP, QStringLiteral("btCheck"));
    QPointer<QWidget> openings[2];
    QPoint placeLeft;
    for (QPointer<QWidget> &isOpen : openings) {
        QTimer::singleShot(50, this, [&] {
            isOpen = QApplication::activeModalWidget();
            if (!isOpen)
                return;
            const QPoint overPlay = playButton->mapTo(&frmP, playButton->rect().center());
            QTest::mouseClick(frmP.windowHandle(), Qt::LeftButton, {}, overPlay);
            QCoreApplication::processEvents();
            if (placeLeft.isNull()) {
                // The player moves it and types a search before closing it.
                isOpen->move(isOpen->pos() + QPoint(40, 30));
                placeLeft = isOpen->pos();
                QTest::keyClicks(findIn<QLineEdit>(isOpen, QStringLiteral("Edit1")),
                                 QStringLiteral("Bra"));
            }
            isOpen->close();
        });
        QTest::mouseClick(listWindow, Qt::LeftButton);
        QVERIFY(isOpen);
        QVERIFY(!isOpen->isVisible());
    }

    QCOMPARE(openings[0].data(), &program.frmP().frmLista());
    QCOMPARE(openings[1].data(), openings[0].data());
    QCOMPARE(openings[1]->pos(), placeLeft);
    QCOMPARE(findIn<QLineEdit>(openings[1], QStringLiteral("Edit1"))->text(),
             QStringLiteral("Bra"));
    QVERIFY(playButton->isVisible()); // Jogar was not pressed: still on the title screen
    QVERIFY(findIn<QWidget>(&frmP, QStringLiteral("pDisplay"))->isVisible());
}

void TestProgram::everyWayOutWritesOnceAndEnds_data()
{
    QTest::addColumn<bool>("answers"); // a flag is clicked on a question before leaving
    QTest::addColumn<Action>("leave");
    QTest::newRow("Sair") << true << Action([](Program &p) {
        click(findIn<QToolButton>(&p.frmP(), QStringLiteral("btSair")));
    });
    QTest::newRow("close box") << true << Action([](Program &p) { p.frmP().windowHandle()->close(); });
    QTest::newRow("SIGTERM") << true << Action([](Program &) { ::raise(SIGTERM); });
    QTest::newRow("SIGHUP") << true << Action([](Program &) { ::raise(SIGHUP); });
    QTest::newRow("SIGINT") << true << Action([](Program &) { ::raise(SIGINT); });
    QTest::newRow("SIGQUIT") << true << Action([](Program &) { ::raise(SIGQUIT); });
    QTest::newRow("session end") << true << Action([](Program &) {
        // The session asks for a save, then ends the program with a quit.
        QGuiApplicationPrivate::instance()->commitData();
        QCoreApplication::quit();
    });
    QTest::newRow("application quit") << true << Action([](Program &) { QCoreApplication::quit(); });
    QTest::newRow("SIGTERM during the feedback banner") << true << Action([](Program &p) {
        click(findIn<QToolButton>(&p.frmP(), QStringLiteral("ntOK")));
        QCOMPARE(p.frmP().state(), TfrmP::State::Paused);
        ::raise(SIGTERM); // does not wait for the banner's second
    });
    QTest::newRow("SIGTERM with the list open") << false << Action([](Program &p) {
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        click(findIn<QToolButton>(&p.frmP(), QStringLiteral("btCheck")));
    });
}

// Whichever way the program is left, with the event loop running as in main():
// the totals, the answer just clicked included, are written exactly once, and
// the loop ends with 0. Nothing writes again on the way down.
void TestProgram::everyWayOutWritesOnceAndEnds()
{
    QFETCH(bool, answers);
    QFETCH(Action, leave);
    MessageBoxes boxes;
    int writesAtEnd = -1;
    {
        Program program;
        QVERIFY(showAndPlay(program, answers ? QStringList{QStringLiteral("Image2")} : QStringList{}));
        TfrmP &frmP = program.frmP();
        Writes writes(filePath());
        QVERIFY(writes.valid());

        QTimer::singleShot(0, &program, [&] { leave(program); });
        QCOMPARE(run(), 0);
        QCOMPARE(writes.count(), answers ? 1 : 0); // nothing counted, nothing written
        QCOMPARE(frmP.state(), TfrmP::State::Leaving);
        QCOMPARE(frmP.game().Pergunta(), 0); // left on the question it was on
        writesAtEnd = writes.count();

        // Again after the end: a late close request or signal writes nothing.
        frmP.close();
        QTest::mouseClick(findIn<QToolButton>(&frmP, QStringLiteral("btSair")), Qt::LeftButton);
        QCOMPARE(writes.count(), writesAtEnd);
    }
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(writesAtEnd, answers ? 1 : 0);
    QCOMPARE(m_folder->totals().first, answers ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestProgram::failedWriteStillEnds_data()
{
    QTest::addColumn<Action>("leave");
    QTest::newRow("SIGTERM") << Action([](Program &) { ::raise(SIGTERM); });
    QTest::newRow("session end") << Action([](Program &) {
        // The session asks for a save, then ends the program with a quit.
        QGuiApplicationPrivate::instance()->commitData();
        QCoreApplication::quit();
    });
    QTest::newRow("application quit") << Action([](Program &) { QCoreApplication::quit(); });
}

// A store that stopped taking writes after start-up does not keep the
// program alive when it is told to stop from outside: it tries once, says
// what was lost on standard error, and ends with no dialog.
void TestProgram::failedWriteStillEnds()
{
    QFETCH(Action, leave);
    MessageBoxes boxes;
    Program program;
    QVERIFY(showAndPlay(program, {QStringLiteral("Image1"), QStringLiteral("Image1")}));
    TfrmP &frmP = program.frmP();
    const RefusedSaves refused(*m_folder);

    QTimer::singleShot(0, &program, [&] { leave(program); });
    QCOMPARE(run(), 0);
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(frmP.state(), TfrmP::State::Leaving);
    QVERIFY(QFileInfo(filePath()).isDir());
}

// A session's checkpoint asks for a save without ending the session: the
// answers so far are saved and the game goes on where it was, until the quit
// that ends the session.
void TestProgram::checkpointSavesAndGoesOn()
{
    MessageBoxes boxes;
    Program program;
    QVERIFY(showAndPlay(program, {QStringLiteral("Image2")}));
    TfrmP &frmP = program.frmP();

    TfrmP::State afterCheckpoint = TfrmP::State::Leaving;
    QString savedAtCheckpoint;
    bool stillShown = false;
    QTimer::singleShot(0, &program, [&] {
        QGuiApplicationPrivate::instance()->commitData();
        savedAtCheckpoint = m_folder->totals().first;
        // The loop goes on: the quit is taken only after what is queued now.
        QTimer::singleShot(0, &program, [&] {
            afterCheckpoint = frmP.state();
            stillShown = frmP.isVisible();
            QCoreApplication::quit();
        });
    });
    QCOMPARE(run(), 0);
    QCOMPARE(savedAtCheckpoint, QStringLiteral("1"));
    QVERIFY(afterCheckpoint != TfrmP::State::Leaving);
    QVERIFY(stillShown);
    QCOMPARE(frmP.state(), TfrmP::State::Leaving);
    QCOMPARE(m_folder->totals().first, QStringLiteral("1")); // nothing counted twice
    QVERIFY(boxes.texts().isEmpty());
}

// Ended by a signal while another copy holds the store's lock for 3 s (its
// disk slow to sync): with no player waiting on the window, the save waits
// for the lock instead of giving the answer up after the player's short wait.
void TestProgram::signalWaitsOutAnotherCopysSlowSave()
{
    MessageBoxes boxes;
    Program program;
    QVERIFY(showAndPlay(program, {QStringLiteral("Image2")}));

    QLockFile otherCopy(m_folder->lockFile());
    QVERIFY(otherCopy.tryLock(0));
    std::thread slowSync([&otherCopy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        otherCopy.unlock();
    });
    QTimer::singleShot(0, &program, [] { ::raise(SIGTERM); });
    const int exitCode = run();
    slowSync.join();
    QCOMPARE(exitCode, 0);
    QCOMPARE(m_folder->totals().first, QStringLiteral("1"));
    QVERIFY(boxes.texts().isEmpty());
}

// A stop signal while start-up still shows the error box of a damaged store:
// the box goes at once, the totals are saved as soon as the main window
// exists, and the event loop ends as soon as it starts; the window never shows.
void TestProgram::signalDuringStartUpErrorBoxEndsAfterSaving()
{
    m_folder->storeTotals("abc", "7");
    Writes writes(filePath());
    QString firstText;
    int waits = 0;
    bool closedByTest = false;
    QTimer signalNumber;
    connect(&signalNumber, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (firstText.isEmpty()) {
            firstText = box->text();
            ::raise(SIGTERM); // and the box is left open
        } else if (++waits == 400) {
            closedByTest = true; // the signal did not close it: fail, not hang
            box->buttons().constFirst()->click();
        }
    });
    signalNumber.start(5);

    Program program;
    signalNumber.stop();
    QCOMPARE(firstText, QStringLiteral("Invalid data type for 'TotalRespostas'"));
    QVERIFY(!closedByTest);
    QVERIFY(!QApplication::activeModalWidget());
    program.show();
    QCOMPARE(run(), 0);
    QVERIFY(!program.frmP().isVisible());
    // Nothing was counted: the damaged value stays for the player to mend.
    QCOMPARE(writes.count(), 0);
    QCOMPARE(m_folder->totals(), qMakePair(QStringLiteral("abc"), QStringLiteral("7")));
}

void TestProgram::realProgramEndsOnSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<Store>("store");
    QTest::newRow("SIGTERM") << int(SIGTERM) << Store::Fine;
    QTest::newRow("SIGHUP") << int(SIGHUP) << Store::Fine;
    QTest::newRow("SIGINT") << int(SIGINT) << Store::Fine;
    QTest::newRow("SIGQUIT") << int(SIGQUIT) << Store::Fine;
    QTest::newRow("SIGTERM, store unwritable") << int(SIGTERM) << Store::Unwritable;
    QTest::newRow("SIGTERM during the start-up error box") << int(SIGTERM) << Store::Damaged;
    // A FIFO never blocks start-up, nor takes a signal's end from it.
    QTest::newRow("FIFO at the store") << int(SIGTERM) << Store::Fifo;
    QTest::newRow("FIFO at the organisation's file") << int(SIGTERM) << Store::OrganisationFifo;
}

// The real program, as a logout or shutdown meets it before any answer: it
// exits with 0 and leaves the store as it was, a damaged value included.
void TestProgram::realProgramEndsOnSignals()
{
    QFETCH(int, signalNumber);
    QFETCH(Store, store);
    if (store == Store::Damaged)
        m_folder->write("[General]\nTotalRespostas=abc\n");
    const QString fifo = store == Store::Fifo ? filePath()
            : store == Store::OrganisationFifo ? m_folder->path() + QStringLiteral("/Quorbel.conf")
                                               : QString();
    if (!fifo.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(filePath()).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    Writes seen(filePath());

    QProcess game;
    QProcessEnvironment env = m_folder->programEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    // It looks at the store only once it listens for signals.
    QTRY_VERIFY_WITH_TIMEOUT(seen.openings() > 0 || seen.count() > 0, 30000);
    std::optional<RefusedSaves> refused;
    if (store == Store::Unwritable) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(filePath()), 30000);
        refused.emplace(*m_folder);
    }
    const int before = seen.count();

    QCOMPARE(::kill(pid_t(game.processId()), signalNumber), 0);
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(seen.count() - before, 0);
    const QString errors = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("Failed")), qPrintable(errors));
    if (!fifo.isEmpty())
        QVERIFY(isFifo(fifo)); // left as it was
    if (store == Store::Damaged)
        QCOMPARE(m_folder->totals().first, QStringLiteral("abc"));
    else if (store == Store::Fine)
        QCOMPARE(m_folder->totals().first, QStringLiteral("0"));
}

QUORBEL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
