// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programa.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QDialog>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>

class TestPrograma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listWindowWaitsHiddenThenRunsModally();
    void signalsSaveTotalsAndExitCleanly_data();
    void signalsSaveTotalsAndExitCleanly();

private:
    QTemporaryDir m_dir;
};

void TestPrograma::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
}

// The list is made at start-up but shown only by Lista, modally: while it is
// open, a click on the main window reaches nothing.
void TestPrograma::listWindowWaitsHiddenThenRunsModally()
{
    Programa programa;
    programa.mostrar();
    TfrmP &frmP = programa.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    QVERIFY(!programa.frmLista().isVisible());

    auto *jogar = frmP.findChild<QToolButton *>(QStringLiteral("btJogar"));
    auto *lista = frmP.findChild<QToolButton *>(QStringLiteral("btCheck"));
    bool modal = false;
    QTimer::singleShot(50, this, [&] {
        modal = QApplication::activeModalWidget() == &programa.frmLista();
        const QPoint centro = jogar->mapTo(&frmP, jogar->rect().center());
        QTest::mouseClick(frmP.windowHandle(), Qt::LeftButton, {}, centro);
        QCoreApplication::processEvents();
        programa.frmLista().close();
    });
    QTest::mouseClick(lista, Qt::LeftButton);

    QVERIFY(modal);
    QVERIFY(!programa.frmLista().isVisible());
    QVERIFY(jogar->isVisible()); // Jogar was not pressed: still on the title screen
    QVERIFY(frmP.findChild<QWidget *>(QStringLiteral("pDisplay"))->isVisible());
}

void TestPrograma::signalsSaveTotalsAndExitCleanly_data()
{
    QTest::addColumn<int>("sinal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// A logout or shutdown ends the real program through a signal: it writes the
// totals and exits with 0 instead of dying with the run's answers unsaved.
void TestPrograma::signalsSaveTotalsAndExitCleanly()
{
    QFETCH(int, sinal);
    QTemporaryDir config;
    const QString ficheiro = config.filePath(QStringLiteral("Quorbel/Quorbel Bandeiras.conf"));

    QProcess jogo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    jogo.setProcessEnvironment(env);
    jogo.start(QStringLiteral(QUORBEL_PROGRAMA), {});
    QVERIFY(jogo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ficheiro), 30000);
    QTest::qWait(500); // let it reach its event loop

    // Age the file, so a fresh write shows in its time stamp.
    const QDateTime antes = QDateTime::currentDateTime().addDays(-1);
    {
        QFile f(ficheiro);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    QCOMPARE(::kill(pid_t(jogo.processId()), sinal), 0);
    QVERIFY(jogo.waitForFinished(30000));

    QCOMPARE(jogo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(jogo.exitCode(), 0);
    QVERIFY(QFileInfo(ficheiro).lastModified() > antes.addSecs(3600));
    QSettings guardado(ficheiro, QSettings::IniFormat);
    QCOMPARE(guardado.value(QStringLiteral("TotalRespostas")).toString(), QStringLiteral("0"));
}

QTEST_MAIN(TestPrograma)
#include "tst_programa.moc"
