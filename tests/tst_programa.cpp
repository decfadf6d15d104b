// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aplicacaoteste.h"
#include "caixas.h"
#include "escritas.h"
#include "app/programa.h"
#include "ui/imagem.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QtGui/private/qguiapplication_p.h>

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <csignal>
#include <functional>

namespace {

using Accao = std::function<void(Programa &)>;

template<typename T> T *elemento(TfrmP &frmP, const QString &nome)
{
    return frmP.findChild<T *>(nome);
}

void clicar(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString valor(const QString &ficheiro, const char *nome)
{
    return QSettings(ficheiro, QSettings::IniFormat).value(QLatin1String(nome)).toString();
}

// Runs the event loop as main() does, until the program ends it; a program
// that never ends fails the test instead of hanging it.
int correr()
{
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [] {
        QCoreApplication::exit(99);
    });
    vigia.start(15000);
    return QCoreApplication::exec();
}

} // namespace

class TestPrograma : public QObject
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
    QString ficheiro() const { return m_dir->filePath(QStringLiteral("Quorbel/Quorbel Bandeiras.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrograma::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
}

// The list is shown only by Lista, modally: while it is open, a click on the
// main window reaches nothing. Every opening shows the one list window, where
// and as the player left it.
void TestPrograma::listWindowOpensModallyAndStaysTheSame()
{
    Programa programa;
    programa.mostrar();
    TfrmP &frmP = programa.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    const QPoint centro = frmP.screen()->availableGeometry().center();
    QVERIFY((frmP.frameGeometry().center() - centro).manhattanLength() <= 2);

    auto *jogar = frmP.findChild<QToolButton *>(QStringLiteral("btJogar"));
    auto *lista = frmP.findChild<QToolButton *>(QStringLiteral("btCheck"));
    QPointer<QWidget> aberturas[2];
    QPoint ondeFicou;
    for (QPointer<QWidget> &aberta : aberturas) {
        QTimer::singleShot(50, this, [&] {
            aberta = QApplication::activeModalWidget();
            if (!aberta)
                return;
            const QPoint sobreJogar = jogar->mapTo(&frmP, jogar->rect().center());
            QTest::mouseClick(frmP.windowHandle(), Qt::LeftButton, {}, sobreJogar);
            QCoreApplication::processEvents();
            if (ondeFicou.isNull()) {
                // The player moves it and types a search before closing it.
                aberta->move(aberta->pos() + QPoint(40, 30));
                ondeFicou = aberta->pos();
                QTest::keyClicks(aberta->findChild<QLineEdit *>(QStringLiteral("Edit1")),
                                 QStringLiteral("Bra"));
            }
            aberta->close();
        });
        QTest::mouseClick(lista, Qt::LeftButton);
        QVERIFY(aberta);
        QVERIFY(!aberta->isVisible());
    }

    QCOMPARE(aberturas[0].data(), &programa.frmLista());
    QCOMPARE(aberturas[1].data(), aberturas[0].data());
    QCOMPARE(aberturas[1]->pos(), ondeFicou);
    QCOMPARE(aberturas[1]->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(),
             QStringLiteral("Bra"));
    QVERIFY(jogar->isVisible()); // Jogar was not pressed: still on the title screen
    QVERIFY(frmP.findChild<QWidget *>(QStringLiteral("pDisplay"))->isVisible());
}

void TestPrograma::everyWayOutWritesOnceAndEnds_data()
{
    QTest::addColumn<Accao>("sair");
    QTest::newRow("Sair") << Accao([](Programa &p) {
        clicar(elemento<QToolButton>(p.frmP(), QStringLiteral("btSair")));
    });
    QTest::newRow("close box") << Accao([](Programa &p) { p.frmP().windowHandle()->close(); });
    QTest::newRow("SIGTERM") << Accao([](Programa &) { ::raise(SIGTERM); });
    QTest::newRow("SIGHUP") << Accao([](Programa &) { ::raise(SIGHUP); });
    QTest::newRow("SIGINT") << Accao([](Programa &) { ::raise(SIGINT); });
    QTest::newRow("session end") << Accao([](Programa &) {
        QGuiApplicationPrivate::instance()->commitData();
    });
    QTest::newRow("application quit") << Accao([](Programa &) { QCoreApplication::quit(); });
    QTest::newRow("SIGTERM during the feedback banner") << Accao([](Programa &p) {
        clicar(elemento<QToolButton>(p.frmP(), QStringLiteral("ntOK")));
        QCOMPARE(p.frmP().estado(), TfrmP::Estado::Pausa);
        ::raise(SIGTERM); // does not wait for the banner's second
    });
    QTest::newRow("SIGTERM with the list open") << Accao([](Programa &p) {
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        clicar(elemento<QToolButton>(p.frmP(), QStringLiteral("btCheck")));
    });
}

// Whichever way the program is left, with the event loop running as in main():
// the totals, the answer just clicked included, are written exactly once, and
// the loop ends with 0. Nothing writes again on the way down.
void TestPrograma::everyWayOutWritesOnceAndEnds()
{
    QFETCH(Accao, sair);
    Caixas caixas;
    int escritasAoFim = -1;
    {
        Programa programa;
        programa.mostrar();
        TfrmP &frmP = programa.frmP();
        QVERIFY(QTest::qWaitForWindowExposed(&frmP));
        if (QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("SIGTERM with the list open")) {
            clicar(elemento<QToolButton>(frmP, QStringLiteral("btJogar")));
            clicar(elemento<Imagem>(frmP, QStringLiteral("Image2")));
        }
        Escritas escritas(ficheiro());
        QVERIFY(escritas.valido());

        QTimer::singleShot(0, &programa, [&] { sair(programa); });
        QCOMPARE(correr(), 0);
        QCOMPARE(escritas.contagem(), 1);
        QCOMPARE(frmP.estado(), TfrmP::Estado::Saida);
        QCOMPARE(frmP.jogo().Pergunta(), 0); // left on the question it was on
        escritasAoFim = escritas.contagem();

        // Again after the end: a late close request or signal writes nothing.
        frmP.close();
        QTest::mouseClick(elemento<QToolButton>(frmP, QStringLiteral("btSair")), Qt::LeftButton);
        QCOMPARE(escritas.contagem(), 1);
    }
    QVERIFY(caixas.textos().isEmpty());
    QCOMPARE(escritasAoFim, 1);
    const bool jogou = QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("SIGTERM with the list open");
    QCOMPARE(valor(ficheiro(), "TotalRespostas"), jogou ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestPrograma::failedWriteStillEnds_data()
{
    QTest::addColumn<Accao>("sair");
    QTest::newRow("SIGTERM") << Accao([](Programa &) { ::raise(SIGTERM); });
    QTest::newRow("session end") << Accao([](Programa &) {
        QGuiApplicationPrivate::instance()->commitData();
    });
    QTest::newRow("application quit") << Accao([](Programa &) { QCoreApplication::quit(); });
}

// A store that stopped taking writes after start-up does not keep the
// program alive when it is told to stop from outside: it tries once, says
// what was lost on standard error, and ends with no dialog.
void TestPrograma::failedWriteStillEnds()
{
    QFETCH(Accao, sair);
    Caixas caixas;
    Programa programa;
    programa.mostrar();
    TfrmP &frmP = programa.frmP();
    QVERIFY(QTest::qWaitForWindowExposed(&frmP));
    clicar(elemento<QToolButton>(frmP, QStringLiteral("btJogar")));
    clicar(elemento<Imagem>(frmP, QStringLiteral("Image1")));
    clicar(elemento<Imagem>(frmP, QStringLiteral("Image1")));
    QVERIFY(QFile::remove(ficheiro()));
    QVERIFY(QDir().mkpath(ficheiro()));

    QTimer::singleShot(0, &programa, [&] { sair(programa); });
    QCOMPARE(correr(), 0);
    QVERIFY(caixas.textos().isEmpty());
    QCOMPARE(frmP.estado(), TfrmP::Estado::Saida);
    QVERIFY(QFileInfo(ficheiro()).isDir());
}

// A stop signal while start-up still shows the error box of a damaged store:
// the box goes at once, the totals are saved as soon as the main window
// exists, and the event loop ends as soon as it starts; the window never shows.
void TestPrograma::signalDuringStartUpErrorBoxEndsAfterSaving()
{
    {
        QSettings s(ficheiro(), QSettings::IniFormat);
        s.setValue(QStringLiteral("TotalRespostas"), QStringLiteral("abc"));
        s.setValue(QStringLiteral("TotalRespostasCertas"), QStringLiteral("7"));
    }
    Escritas escritas(ficheiro());
    QString vista;
    int esperas = 0;
    bool fechadaPeloTeste = false;
    QTimer sinal;
    connect(&sinal, &QTimer::timeout, this, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        if (vista.isEmpty()) {
            vista = caixa->text();
            ::raise(SIGTERM); // and the box is left open
        } else if (++esperas == 400) {
            fechadaPeloTeste = true; // the signal did not close it: fail, not hang
            caixa->buttons().constFirst()->click();
        }
    });
    sinal.start(5);

    Programa programa;
    sinal.stop();
    QCOMPARE(vista, QStringLiteral("Invalid data type for 'TotalRespostas'"));
    QVERIFY(!fechadaPeloTeste);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(escritas.contagem(), 1);
    programa.mostrar();
    QCOMPARE(correr(), 0);
    QVERIFY(!programa.frmP().isVisible());
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(valor(ficheiro(), "TotalRespostasCertas"), QStringLiteral("7"));
}

void TestPrograma::realProgramEndsOnSignals_data()
{
    QTest::addColumn<int>("sinal");
    QTest::addColumn<QString>("loja"); // the store: "" fine, "folder" unwritable, "abc" damaged
    QTest::addColumn<int>("escritas");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QString() << 1;
    QTest::newRow("SIGHUP") << int(SIGHUP) << QString() << 1;
    QTest::newRow("SIGINT") << int(SIGINT) << QString() << 1;
    QTest::newRow("SIGTERM, store unwritable") << int(SIGTERM) << QStringLiteral("folder") << 0;
    QTest::newRow("SIGTERM during the start-up error box") << int(SIGTERM) << QStringLiteral("abc") << 1;
}

// The real program, as a logout or shutdown meets it: it writes the totals
// (once) or says on standard error that it could not, and exits with 0.
void TestPrograma::realProgramEndsOnSignals()
{
    QFETCH(int, sinal);
    QFETCH(QString, loja);
    QFETCH(int, escritas);
    if (loja == QLatin1String("abc")) {
        QSettings s(ficheiro(), QSettings::IniFormat);
        s.setValue(QStringLiteral("TotalRespostas"), QStringLiteral("abc"));
    }
    Escritas vistas(ficheiro());

    QProcess jogo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    jogo.setProcessEnvironment(env);
    jogo.start(QStringLiteral(QUORBEL_PROGRAMA), {});
    QVERIFY(jogo.waitForStarted());
    // It looks at the store only once it listens for signals.
    QTRY_VERIFY_WITH_TIMEOUT(vistas.aberturas() > 0 || vistas.contagem() > 0, 30000);
    if (loja == QLatin1String("folder")) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ficheiro()), 30000);
        QVERIFY(QFile::remove(ficheiro()));
        QVERIFY(QDir().mkpath(ficheiro()));
    }
    const int antes = vistas.contagem();

    QCOMPARE(::kill(pid_t(jogo.processId()), sinal), 0);
    QVERIFY(jogo.waitForFinished(30000));
    QCOMPARE(jogo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(jogo.exitCode(), 0);
    QCOMPARE(vistas.contagem() - antes, escritas);
    const QString erros = QString::fromUtf8(jogo.readAllStandardError());
    if (escritas == 0) {
        QVERIFY2(erros.contains(QStringLiteral("Failed to set data for 'TotalRespostas'")), qPrintable(erros));
        QVERIFY2(erros.contains(QStringLiteral("por gravar: 0 respostas desta sessão")), qPrintable(erros));
    } else {
        QVERIFY(!valor(ficheiro(), "TotalRespostas").isEmpty());
        QVERIFY(valor(ficheiro(), "TotalRespostas") != QLatin1String("abc"));
    }
}

QUORBEL_TEST_MAIN(TestPrograma)
#include "tst_programa.moc"
