// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aplicacaoteste.h"
#include "caixas.h"
#include "score/storeerror.h"
#include "ui/estilo.h"
#include "ui/relatorioerro.h"

#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <vector>

// Checks how errors reach the player: the full-stop rule of Ui::textoDoErro, the box
// Ui::mostrarErro opens, errors escaping a click handler, and the box Ui::aplicarEstilo opens for
// an unknown style name.
class TestRelatorioErro : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullStopRule_data();
    void fullStopRule();
    void reportIsAnErrorBox();
    void handlerErrorIsReportedAndTheProgramGoesOn_data();
    void handlerErrorIsReportedAndTheProgramGoesOn();
    void unknownStyleIsReportedAndDefaultLookStays();
    void skyStyleApplies();
};

// The rows pin the rule by the last character's code: a full stop is added only above '.', so '/'
// gets one while ')' and the quote do not; letters, accented ones too, get one, and empty text
// stays empty.
void TestRelatorioErro::fullStopRule_data()
{
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("mostrada");
    QTest::newRow("ends in a letter") << "Disk full" << "Disk full.";
    QTest::newRow("ends in a quote") << "Failed to get data for 'TotalRespostas'"
                                     << "Failed to get data for 'TotalRespostas'";
    QTest::newRow("ends in a full stop") << "Done." << "Done.";
    QTest::newRow("ends in a slash, above the stop") << "path a/b/" << "path a/b/.";
    QTest::newRow("ends in a bracket, below the stop") << "value (x)" << "value (x)";
    QTest::newRow("ends in an accented letter") << "Não é possível" << "Não é possível.";
    QTest::newRow("empty") << "" << "";
}

void TestRelatorioErro::fullStopRule()
{
    QFETCH(QString, mensagem);
    QFETCH(QString, mostrada);
    QCOMPARE(Ui::textoDoErro(mensagem), mostrada);
}

// The report belongs to the window in use, but stands in the screen's centre,
// not over that window.
void TestRelatorioErro::reportIsAnErrorBox()
{
    // A small window in the top-left corner has its centre far from the screen's, so the position
    // check below tells the two apart.
    QWidget janela;
    janela.setFixedSize(300, 200);
    janela.move(0, 0);
    janela.show();
    // The active window is what the box should take as its owner.
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // Made before the report, so the one box it records is the report's.
    Caixas caixas;
    Ui::mostrarErro(QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(caixas.vistas().size(), 1);
    const Caixas::Caixa &caixa = caixas.vistas().constFirst();
    QCOMPARE(caixa.titulo, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(caixa.texto, QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(caixa.icone, QMessageBox::Critical);
    QCOMPARE(caixa.botoes, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(caixa.dono, &janela);
    const QPoint centro = janela.screen()->availableGeometry().center();
    // Two pixels of slack, counted along both axes, allow for rounding when the box is centred.
    QVERIFY2((caixa.quadro.center() - centro).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centred at %1,%2").arg(caixa.quadro.center().x()).arg(caixa.quadro.center().y())));
}

void TestRelatorioErro::handlerErrorIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<std::function<void()>>("falha");
    QTest::addColumn<QString>("mostrada");
    QTest::newRow("question table out of range") << std::function<void()>([] {
        (void)std::vector<int>(20).at(20);
        // ")" comes before "." in code order: no full stop added
    }) << QStringLiteral("vector::_M_range_check: __n (which is 20) >= this->size() (which is 20)");
    QTest::newRow("deck invalid argument") << std::function<void()>([] {
        throw std::invalid_argument("row 20 holds no question");
    }) << QStringLiteral("row 20 holds no question.");
    // The message ends in a quote, which comes before '.', so it is shown without a stop.
    QTest::newRow("store error") << std::function<void()>([] {
        throw Score::StoreError("Failed to set data for 'TotalRespostas'");
    }) << QStringLiteral("Failed to set data for 'TotalRespostas'");
}

// An error that escapes a click's handler is shown by the error report, and
// the next click is handled as usual.
void TestRelatorioErro::handlerErrorIsReportedAndTheProgramGoesOn()
{
    QFETCH(std::function<void()>, falha);
    QFETCH(QString, mostrada);
    QPushButton botao(QStringLiteral("OK"));
    botao.show();
    QVERIFY(QTest::qWaitForWindowExposed(&botao));
    int cliques = 0;
    // Only the first click fails, so the second shows whether handling goes on afterwards.
    connect(&botao, &QPushButton::clicked, this, [&] {
        if (++cliques == 1)
            falha();
    });
    // Made after the button is shown, so only boxes opened by the clicks are counted.
    Caixas caixas;
    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(cliques, 1);
    QCOMPARE(caixas.textos(), QStringList{mostrada});
    QCOMPARE(caixas.vistas().constFirst().titulo, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(caixas.vistas().constFirst().icone, QMessageBox::Critical);
    QCOMPARE(caixas.vistas().constFirst().botoes, QList<QMessageBox::StandardButton>{QMessageBox::Ok});

    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(cliques, 2);
    // Still one box: the second click ran its handler and reported nothing.
    QCOMPARE(caixas.vistas().size(), 1);
    // The failed first click must not leave the button held down.
    QVERIFY(!botao.isDown());
}

void TestRelatorioErro::unknownStyleIsReportedAndDefaultLookStays()
{
    // The style's name before the attempt, so the check below can show that it stayed.
    const QString antes = QApplication::style()->name();
    Caixas caixas;
    QVERIFY(!Ui::aplicarEstilo(QStringLiteral("Sea")));
    QCOMPARE(caixas.vistas().size(), 1);
    const Caixas::Caixa &caixa = caixas.vistas().constFirst();
    QCOMPARE(caixa.texto, QStringLiteral("Style 'Sea' not found"));
    QCOMPARE(caixa.icone, QMessageBox::Critical);
    // This box offers Close, where the report from Ui::mostrarErro offers OK.
    QCOMPARE(caixa.botoes, QList<QMessageBox::StandardButton>{QMessageBox::Close});
    QCOMPARE(QApplication::style()->name(), antes);
}

void TestRelatorioErro::skyStyleApplies()
{
    Caixas caixas;
    QVERIFY(Ui::aplicarEstilo(QStringLiteral("Sky")));
    QVERIFY(caixas.vistas().isEmpty());
    // The check goes by class name through the meta-object, so a style derived from SkyStyle also
    // passes.
    QVERIFY(QApplication::style()->inherits("SkyStyle"));
}

QUORBEL_TEST_MAIN(TestRelatorioErro)
#include "tst_relatorioerro.moc"
