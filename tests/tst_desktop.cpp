// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"
#include "testfolder.h"
#include "windowbench.h"
#include "app/desktop.h"
#include "app/program.h"
#include "ui/style.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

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
    TestFolder m_folder;
};

void TestDesktop::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(QStringLiteral("Quorbel Bandeiras"));
    integrateWithDesktop();
}

// Docks group the windows with the launcher whose file name they carry; the
// launcher and the metainfo that installs are named after the same id.
void TestDesktop::windowsNameTheInstalledLauncher()
{
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(!id.isEmpty());
    const QString dataDir = QStringLiteral(QUORBEL_DATA_DIR "/");
    QVERIFY2(QFile::exists(dataDir + id + QStringLiteral(".desktop.in")), qPrintable(id));
    QFile metainfo(dataDir + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(id));
    const QByteArray xml = metainfo.readAll();
    QVERIFY(xml.contains("<id>" + id.toUtf8() + "</id>"));
    QVERIFY(xml.contains(">" + id.toUtf8() + ".desktop</launchable>"));
}

// The search box's right-click menu, opened on the real list window.
void TestDesktop::searchBoxMenuIsPortuguese()
{
    Program program;
    TfrmLista &listWindow = program.frmP().frmLista();
    listWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&listWindow));
    auto *searchBox = findIn<QLineEdit>(&listWindow, QStringLiteral("Edit1"));
    QVERIFY(searchBox);

    const QPoint point = searchBox->rect().center();
    QContextMenuEvent handler(QContextMenuEvent::Mouse, point, searchBox->mapToGlobal(point));
    QApplication::sendEvent(searchBox, &handler);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().split(QLatin1Char('\t')).first();
    }
    menu->close();
    listWindow.hide();

    const QStringList expectedItems = {
        QStringLiteral("&Desfazer"), QStringLiteral("&Refazer"), QStringLiteral("Cor&tar"),
        QStringLiteral("&Copiar"), QStringLiteral("Co&lar"), QStringLiteral("Apagar"),
        QStringLiteral("Seleccionar Tudo"),
    };
    QCOMPARE(texts, expectedItems);
}

// "Style '%s' not found" is the program's own text and stays in English; the
// box's standard Close button is the toolkit's and speaks Portuguese.
void TestDesktop::styleErrorKeepsItsTextButTranslatesItsButton()
{
    MessageBoxes boxes;
    QVERIFY(!WindowKit::applyStyle(QStringLiteral("Nuvem")));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Style 'Nuvem' not found")});
    QCOMPARE(boxes.seen().constFirst().buttons, QList<QMessageBox::StandardButton>{QMessageBox::Close});
    QCOMPARE(boxes.seen().constFirst().buttonTexts, QStringList{QStringLiteral("Fechar")});
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
