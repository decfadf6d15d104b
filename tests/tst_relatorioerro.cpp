// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caixas.h"
#include "ui/estilo.h"
#include "ui/relatorioerro.h"

#include <QStyle>
#include <QTest>

class TestRelatorioErro : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullStopRule_data();
    void fullStopRule();
    void reportIsAnErrorBox();
    void unknownStyleIsReportedAndDefaultLookStays();
    void skyStyleApplies();
};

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

void TestRelatorioErro::reportIsAnErrorBox()
{
    Caixas caixas;
    Ui::mostrarErro(nullptr, QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(caixas.vistas().size(), 1);
    const Caixas::Caixa &caixa = caixas.vistas().constFirst();
    QCOMPARE(caixa.titulo, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(caixa.texto, QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(caixa.icone, QMessageBox::Critical);
    QCOMPARE(caixa.botoes, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void TestRelatorioErro::unknownStyleIsReportedAndDefaultLookStays()
{
    const QString antes = QApplication::style()->name();
    Caixas caixas;
    QVERIFY(!Ui::aplicarEstilo(QStringLiteral("Sea")));
    QCOMPARE(caixas.vistas().size(), 1);
    const Caixas::Caixa &caixa = caixas.vistas().constFirst();
    QCOMPARE(caixa.texto, QStringLiteral("Style 'Sea' not found"));
    QCOMPARE(caixa.icone, QMessageBox::Critical);
    QCOMPARE(caixa.botoes, QList<QMessageBox::StandardButton>{QMessageBox::Close});
    QCOMPARE(QApplication::style()->name(), antes);
}

void TestRelatorioErro::skyStyleApplies()
{
    Caixas caixas;
    QVERIFY(Ui::aplicarEstilo(QStringLiteral("Sky")));
    QVERIFY(caixas.vistas().isEmpty());
    QVERIFY(QApplication::style()->inherits("SkyStyle"));
}

QTEST_MAIN(TestRelatorioErro)
#include "tst_relatorioerro.moc"
