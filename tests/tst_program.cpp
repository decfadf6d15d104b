// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testapplication.h"
#include "messageboxes.h"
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
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/stat.h>

namespace {

using Action = std::function<void(Program &)>;

template<typename T> T *element(TfrmP &frmP, const QString &name)
{
    return frmP.findChild<T *>(name);
}

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString value(const QString &filePath, const char *name)
{
    return QSettings(filePath, QSettings::IniFormat).value(QLatin1String(name)).toString();
}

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
    QString filePath() const { return m_dir->filePath(QStringLiteral("Quorbel/Quorbel Bandeiras.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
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

    auto *playButton = frmP.findChild<QToolButton *>(QStringLiteral("btJogar"));
    auto *listWindow = frmP.findChild<QToolButton *>(QStringLiteral("btCheck"));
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
                QTest::keyClicks(isOpen->findChild<QLineEdit *>(QStringLiteral("Edit1")),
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
    QCOMPARE(openings[1]->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
             QStringLiteral("Bra"));
    QVERIFY(playButton->isVisible()); // Jogar was not pressed: still on the title screen
    QVERIFY(frmP.findChild<QWidget *>(QStringLiteral("pDisplay"))->isVisible());
}

void TestProgram::everyWayOutWritesOnceAndEnds_data()
{
    QTest::addColumn<Action>("leave");
    QTest::newRow("Sair") << Action([](Program &p) {
        click(element<QToolButton>(p.frmP(), QStringLiteral("btSair")));
    });
    QTest::newRow("close box") << Action([](Program &p) { p.frmP().windowHandle()->close(); });
    QTest::newRow("SIGTERM") << Action([](Program &) { ::raise(SIGTERM); });
    QTest::newRow("SIGHUP") << Action([](Program &) { ::raise(SIGHUP); });
    QTest::newRow("SIGINT") << Action([](Program &) { ::raise(SIGINT); });
    QTest::newRow("SIGQUIT") << Action([](Program &) { ::raise(SIGQUIT); });
    QTest::newRow("session end") << Action([](Program &) {
        // The session asks for a save, then ends the program with a quit.
        QGuiApplicationPrivate::instance()->commitData();
        QCoreApplication::quit();
    });
    QTest::newRow("application quit") << Action([](Program &) { QCoreApplication::quit(); });
    QTest::newRow("SIGTERM during the feedback banner") << Action([](Program &p) {
        click(element<QToolButton>(p.frmP(), QStringLiteral("ntOK")));
        QCOMPARE(p.frmP().state(), TfrmP::State::Paused);
        ::raise(SIGTERM); // does not wait for the banner's second
    });
    QTest::newRow("SIGTERM with the list open") << Action([](Program &p) {
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        click(element<QToolButton>(p.frmP(), QStringLiteral("btCheck")));
    });
}

// Whichever way the program is left, with the event loop running as in main():
// the totals, the answer just clicked included, are written exactly once, and
// the loop ends with 0. Nothing writes again on the way down.
void TestProgram::everyWayOutWritesOnceAndEnds()
{
    QFETCH(Action, leave);
    MessageBoxes boxes;
    int writesAtEnd = -1;
    {
        Program program;
        program.show();
        TfrmP &frmP = program.frmP();
        QVERIFY(QTest::qWaitForWindowExposed(&frmP));
        if (QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("SIGTERM with the list open")) {
            click(element<QToolButton>(frmP, QStringLiteral("btJogar")));
            click(element<PictureBox>(frmP, QStringLiteral("Image2")));
        }
        Writes writes(filePath());
        QVERIFY(writes.valid());

        QTimer::singleShot(0, &program, [&] { leave(program); });
        QCOMPARE(run(), 0);
        const bool played = QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("SIGTERM with the list open");
        QCOMPARE(writes.count(), played ? 1 : 0); // nothing counted, nothing written
        QCOMPARE(frmP.state(), TfrmP::State::Leaving);
        QCOMPARE(frmP.game().Pergunta(), 0); // left on the question it was on
        writesAtEnd = writes.count();

        // Again after the end: a late close request or signal writes nothing.
        frmP.close();
        QTest::mouseClick(element<QToolButton>(frmP, QStringLiteral("btSair")), Qt::LeftButton);
        QCOMPARE(writes.count(), writesAtEnd);
    }
    QVERIFY(boxes.texts().isEmpty());
    const bool played = QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("SIGTERM with the list open");
    QCOMPARE(writesAtEnd, played ? 1 : 0);
    QCOMPARE(value(filePath(), "TotalRespostas"), played ? QStringLiteral("1") : QStringLiteral("0"));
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
    program.show();
    TfrmP &frmP = program.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    click(element<QToolButton>(frmP, QStringLiteral("btJogar")));
    click(element<PictureBox>(frmP, QStringLiteral("Image1")));
    click(element<PictureBox>(frmP, QStringLiteral("Image1")));
    QVERIFY(QFile::remove(filePath()));
    QVERIFY(QDir().mkpath(filePath()));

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
    program.show();
    TfrmP &frmP = program.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    click(element<QToolButton>(frmP, QStringLiteral("btJogar")));
    click(element<PictureBox>(frmP, QStringLiteral("Image2")));

    TfrmP::State afterCheckpoint = TfrmP::State::Leaving;
    QString savedAtCheckpoint;
    bool stillShown = false;
    QTimer::singleShot(0, &program, [&] {
        QGuiApplicationPrivate::instance()->commitData();
        savedAtCheckpoint = value(filePath(), "TotalRespostas");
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
    QCOMPARE(value(filePath(), "TotalRespostas"), QStringLiteral("1")); // nothing counted twice
    QVERIFY(boxes.texts().isEmpty());
}

// Ended by a signal while another copy holds the store's lock for 3 s (its
// disk slow to sync): with no player waiting on the window, the save waits
// for the lock instead of giving the answer up after the player's short wait.
void TestProgram::signalWaitsOutAnotherCopysSlowSave()
{
    MessageBoxes boxes;
    Program program;
    program.show();
    TfrmP &frmP = program.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    click(element<QToolButton>(frmP, QStringLiteral("btJogar")));
    click(element<PictureBox>(frmP, QStringLiteral("Image2")));

    QLockFile otherCopy(filePath() + QStringLiteral(".totais.lock"));
    QVERIFY(otherCopy.tryLock(0));
    std::thread slowSync([&otherCopy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        otherCopy.unlock();
    });
    QTimer::singleShot(0, &program, [] { ::raise(SIGTERM); });
    const int exitCode = run();
    slowSync.join();
    QCOMPARE(exitCode, 0);
    QCOMPARE(value(filePath(), "TotalRespostas"), QStringLiteral("1"));
    QVERIFY(boxes.texts().isEmpty());
}

// A stop signal while start-up still shows the error box of a damaged store:
// the box goes at once, the totals are saved as soon as the main window
// exists, and the event loop ends as soon as it starts; the window never shows.
void TestProgram::signalDuringStartUpErrorBoxEndsAfterSaving()
{
    {
        QSettings s(filePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("TotalRespostas"), QStringLiteral("abc"));
        s.setValue(QStringLiteral("TotalRespostasCertas"), QStringLiteral("7"));
    }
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
    QCOMPARE(value(filePath(), "TotalRespostas"), QStringLiteral("abc"));
    QCOMPARE(value(filePath(), "TotalRespostasCertas"), QStringLiteral("7"));
}

void TestProgram::realProgramEndsOnSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("storeKind"); // the store: "" fine, "folder" unwritable, "abc" damaged
    QTest::newRow("SIGTERM") << int(SIGTERM) << QString();
    QTest::newRow("SIGHUP") << int(SIGHUP) << QString();
    QTest::newRow("SIGINT") << int(SIGINT) << QString();
    QTest::newRow("SIGQUIT") << int(SIGQUIT) << QString();
    QTest::newRow("SIGTERM, store unwritable") << int(SIGTERM) << QStringLiteral("folder");
    QTest::newRow("SIGTERM during the start-up error box") << int(SIGTERM) << QStringLiteral("abc");
    // A FIFO never blocks start-up, nor takes a signal's end from it.
    QTest::newRow("FIFO at the store") << int(SIGTERM) << QStringLiteral("fifo");
    QTest::newRow("FIFO at the organisation's file") << int(SIGTERM) << QStringLiteral("organisation fifo");
}

// The real program, as a logout or shutdown meets it before any answer: it
// exits with 0 and leaves the store as it was, a damaged value included.
void TestProgram::realProgramEndsOnSignals()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, storeKind);
    if (storeKind == QLatin1String("abc")) {
        QSettings s(filePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("TotalRespostas"), QStringLiteral("abc"));
    }
    const QString fifo = storeKind == QLatin1String("fifo") ? filePath()
            : storeKind == QLatin1String("organisation fifo") ? m_dir->filePath(QStringLiteral("Quorbel.conf"))
                                                            : QString();
    if (!fifo.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(filePath()).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    Writes seen(filePath());

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUORBEL_PROGRAM), {});
    QVERIFY(game.waitForStarted());
    // It looks at the store only once it listens for signals.
    QTRY_VERIFY_WITH_TIMEOUT(seen.openings() > 0 || seen.count() > 0, 30000);
    if (storeKind == QLatin1String("folder")) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(filePath()), 30000);
        QVERIFY(QFile::remove(filePath()));
        QVERIFY(QDir().mkpath(filePath()));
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
    if (storeKind == QLatin1String("abc"))
        QCOMPARE(value(filePath(), "TotalRespostas"), QStringLiteral("abc"));
    else if (storeKind.isEmpty())
        QCOMPARE(value(filePath(), "TotalRespostas"), QStringLiteral("0"));
}

QUORBEL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
