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
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <csignal>
#include <functional>

namespace {

using Action = std::function<void(Program &)>;

// The store the real program meets.
enum class Store {
    Fine,
    Unwritable, // taken by a folder once the program has started
    Damaged,    // a total that is no number, reported at start-up
};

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
    program.show();
    TfrmP &frmP = program.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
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
    QTest::newRow("session end") << true << Action([](Program &) {
        QGuiApplicationPrivate::instance()->commitData();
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
        program.show();
        TfrmP &frmP = program.frmP();
        QVERIFY(QTest::qWaitForWindowExposed(&frmP));
        if (answers) {
            click(findIn<QToolButton>(&frmP, QStringLiteral("btJogar")));
            click(findIn<PictureBox>(&frmP, QStringLiteral("Image2")));
        }
        Writes writes(filePath());
        QVERIFY(writes.valid());

        QTimer::singleShot(0, &program, [&] { leave(program); });
        QCOMPARE(run(), 0);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(frmP.state(), TfrmP::State::Leaving);
        QCOMPARE(frmP.game().Pergunta(), 0); // left on the question it was on
        writesAtEnd = writes.count();

        // Again after the end: a late close request or signal writes nothing.
        frmP.close();
        QTest::mouseClick(findIn<QToolButton>(&frmP, QStringLiteral("btSair")), Qt::LeftButton);
        QCOMPARE(writes.count(), 1);
    }
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(writesAtEnd, 1);
    QCOMPARE(m_folder->totals().first, answers ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestProgram::failedWriteStillEnds_data()
{
    QTest::addColumn<Action>("leave");
    QTest::newRow("SIGTERM") << Action([](Program &) { ::raise(SIGTERM); });
    QTest::newRow("session end") << Action([](Program &) {
        QGuiApplicationPrivate::instance()->commitData();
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
    program.show();
    TfrmP &frmP = program.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    click(findIn<QToolButton>(&frmP, QStringLiteral("btJogar")));
    click(findIn<PictureBox>(&frmP, QStringLiteral("Image1")));
    click(findIn<PictureBox>(&frmP, QStringLiteral("Image1")));
    QVERIFY(QFile::remove(filePath()));
    QVERIFY(QDir().mkpath(filePath()));

    QTimer::singleShot(0, &program, [&] { leave(program); });
    QCOMPARE(run(), 0);
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(frmP.state(), TfrmP::State::Leaving);
    QVERIFY(QFileInfo(filePath()).isDir());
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
    QCOMPARE(writes.count(), 1);
    program.show();
    QCOMPARE(run(), 0);
    QVERIFY(!program.frmP().isVisible());
    QCOMPARE(writes.count(), 1);
    QCOMPARE(m_folder->totals().second, QStringLiteral("7"));
}

void TestProgram::realProgramEndsOnSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<Store>("store");
    QTest::addColumn<int>("writes");
    QTest::newRow("SIGTERM") << int(SIGTERM) << Store::Fine << 1;
    QTest::newRow("SIGHUP") << int(SIGHUP) << Store::Fine << 1;
    QTest::newRow("SIGINT") << int(SIGINT) << Store::Fine << 1;
    QTest::newRow("SIGTERM, store unwritable") << int(SIGTERM) << Store::Unwritable << 0;
    QTest::newRow("SIGTERM during the start-up error box") << int(SIGTERM) << Store::Damaged << 1;
}

// The real program, as a logout or shutdown meets it: it writes the totals
// (once) or says on standard error that it could not, and exits with 0.
void TestProgram::realProgramEndsOnSignals()
{
    QFETCH(int, signalNumber);
    QFETCH(Store, store);
    QFETCH(int, writes);
    if (store == Store::Damaged)
        m_folder->write("[General]\nTotalRespostas=abc\n");
    Writes seen(filePath());

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    // It looks at the store only once it listens for signals.
    QTRY_VERIFY_WITH_TIMEOUT(seen.openings() > 0 || seen.count() > 0, 30000);
    if (store == Store::Unwritable) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(filePath()), 30000);
        QVERIFY(QFile::remove(filePath()));
        QVERIFY(QDir().mkpath(filePath()));
    }
    const int before = seen.count();

    QCOMPARE(::kill(pid_t(game.processId()), signalNumber), 0);
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(seen.count() - before, writes);
    const QString errors = QString::fromUtf8(game.readAllStandardError());
    if (writes == 0) {
        QVERIFY2(errors.contains(QStringLiteral("Failed to set data for 'TotalRespostas'")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("por gravar: 0 respostas desta sessão")), qPrintable(errors));
    } else {
        QVERIFY(!m_folder->totals().first.isEmpty());
        QVERIFY(m_folder->totals().first != QLatin1String("abc"));
    }
}

QUORBEL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
