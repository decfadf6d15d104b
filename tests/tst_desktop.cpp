// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop.h"
#include "app/programa.h"
#include "ui/estilo.h"
#include "ui/uLista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The program as the desktop meets it: the windows name their launcher, and
// the toolkit speaks European Portuguese while the game's own texts stay put.
class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowsNameTheInstalledLauncher();
    void searchBoxMenuIsPortuguese();
    void styleErrorKeepsItsTextButTranslatesItsButton();

private:
    QTemporaryDir m_dir;
};

void TestDesktop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(QStringLiteral("Quorbel Bandeiras"));
    integrarNoDesktop();
}

// Docks group the windows with the launcher whose file name they carry; the
// launcher and the metainfo that installs are named after the same id.
void TestDesktop::windowsNameTheInstalledLauncher()
{
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(!id.isEmpty());
    const QString dados = QStringLiteral(QUORBEL_DATA_DIR "/");
    QVERIFY2(QFile::exists(dados + id + QStringLiteral(".desktop.in")), qPrintable(id));
    QFile metainfo(dados + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(id));
    const QByteArray xml = metainfo.readAll();
    QVERIFY(xml.contains("<id>" + id.toUtf8() + "</id>"));
    QVERIFY(xml.contains(">" + id.toUtf8() + ".desktop</launchable>"));
}

// The search box's right-click menu, opened on the real list window.
void TestDesktop::searchBoxMenuIsPortuguese()
{
    Programa programa;
    TfrmLista &lista = programa.frmLista();
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    auto *pesquisa = lista.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QVERIFY(pesquisa);

    const QPoint ponto = pesquisa->rect().center();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, pesquisa->mapToGlobal(ponto));
    QApplication::sendEvent(pesquisa, &clique);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList textos;
    for (const QAction *accao : menu->actions()) {
        if (!accao->isSeparator())
            textos << accao->text().split(QLatin1Char('\t')).first();
    }
    menu->close();
    lista.hide();

    const QStringList esperados = {
        QStringLiteral("&Desfazer"), QStringLiteral("&Refazer"), QStringLiteral("Cor&tar"),
        QStringLiteral("&Copiar"), QStringLiteral("Co&lar"), QStringLiteral("Apagar"),
        QStringLiteral("Seleccionar Tudo"),
    };
    QCOMPARE(textos, esperados);
}

// "Style '%s' not found" is the program's own text and stays in English; the
// box's standard Close button is the toolkit's and speaks Portuguese.
void TestDesktop::styleErrorKeepsItsTextButTranslatesItsButton()
{
    QString texto;
    QString botao;
    QTimer::singleShot(0, this, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        texto = caixa->text();
        if (QAbstractButton *fechar = caixa->button(QMessageBox::Close))
            botao = fechar->text();
        caixa->done(QMessageBox::Close);
    });
    QVERIFY(!Ui::aplicarEstilo(QStringLiteral("Nuvem")));
    QCOMPARE(texto, QStringLiteral("Style 'Nuvem' not found"));
    QCOMPARE(botao, QStringLiteral("Fechar"));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
