// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testapplication.h"
#include "messageboxes.h"
#include "score/storeerror.h"
#include "ui/style.h"
#include "ui/errorreport.h"

#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <vector>

// Tests the error report end to end. It covers the full-stop rule of errorText, the box showError
// builds, reporting of exceptions that escape an event handler, and the box and fallback when a
// style name is unknown.
class TestErrorReport : public QObject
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

// The rows expect a full stop only after characters ordered after '.', such as letters and '/'.
// Characters before it, such as a quote or ')', and '.' itself are left as they are.
void TestErrorReport::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("displayed");
    QTest::newRow("ends in a letter") << "Disk full" << "Disk full.";
    QTest::newRow("ends in a quote") << "Failed to get data for 'TotalRespostas'"
                                     << "Failed to get data for 'TotalRespostas'";
    QTest::newRow("ends in a full stop") << "Done." << "Done.";
    QTest::newRow("ends in a slash, above the stop") << "path a/b/" << "path a/b/.";
    QTest::newRow("ends in a bracket, below the stop") << "value (x)" << "value (x)";
    QTest::newRow("ends in an accented letter") << "Não é possível" << "Não é possível.";
    // An empty message stays empty rather than becoming a lone full stop.
    QTest::newRow("empty") << "" << "";
}

void TestErrorReport::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, displayed);
    QCOMPARE(WindowKit::errorText(message), displayed);
}

// The report belongs to the window in use, but stands in the screen's centre,
// not over that window.
void TestErrorReport::reportIsAnErrorBox()
{
    // A small window at the origin has its centre far from the screen's, so the position check can
    // tell screen-centring from centring over the owner.
    QWidget window;
    window.setFixedSize(300, 200);
    window.move(0, 0);
    window.show();
    // The window must be active because showError is expected to give the box the window in use as
    // its owner.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    MessageBoxes boxes;
    WindowKit::showError(QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(boxes.seen().size(), 1);
    const MessageBoxes::Box &box = boxes.seen().constFirst();
    QCOMPARE(box.title, QStringLiteral("Quorbel Bandeiras"));
    // The text ends in a quote, so it is shown with no full stop added.
    QCOMPARE(box.text, QStringLiteral("Failed to set data for 'TotalRespostas'"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.owner, &window);
    const QPoint centre = window.screen()->availableGeometry().center();
    // Allows up to two pixels of combined offset for rounding of the frame's centre.
    QVERIFY2((box.frameRect.center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centred at %1,%2").arg(box.frameRect.center().x()).arg(box.frameRect.center().y())));
}

void TestErrorReport::handlerErrorIsReportedAndTheProgramGoesOn_data()
{
    // The failure column holds a callable so each row can throw a different exception type.
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("displayed");
    // at(20) on a 20-element vector throws std::out_of_range. The expected text is libstdc++'s
    // message for it, which ends in ')' and so gets no stop.
    QTest::newRow("question table out of range") << std::function<void()>([] {
        (void)std::vector<int>(20).at(20);
        // ")" comes before "." in code order: no full stop added
    }) << QStringLiteral("vector::_M_range_check: __n (which is 20) >= this->size() (which is 20)");
    QTest::newRow("deck invalid argument") << std::function<void()>([] {
        throw std::invalid_argument("row 20 holds no question");
    }) << QStringLiteral("row 20 holds no question.");
    QTest::newRow("store error") << std::function<void()>([] {
        // StoreError text ending in a quote is shown unchanged.
        throw Score::StoreError("Failed to set data for 'TotalRespostas'");
    }) << QStringLiteral("Failed to set data for 'TotalRespostas'");
}

// The last net: an error that a handler lets escape is shown by the error
// report, and the next event is handled as usual. (The program's handlers
// catch their own errors; this one, a queued call, lets its error escape on
// purpose, as a slip would.)
void TestErrorReport::handlerErrorIsReportedAndTheProgramGoesOn()
{
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, displayed);
    QPushButton button(QStringLiteral("OK"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&] { ++clicks; });
    MessageBoxes boxes;
    bool called = false;
    // The queued call runs from the event loop, so the exception escapes event dispatch rather
    // than this test function.
    QMetaObject::invokeMethod(&button, [&] {
        called = true;
        failure();
    }, Qt::QueuedConnection);
    QTRY_VERIFY(called);
    QTRY_COMPARE(boxes.seen().size(), 1);
    // A click after the box has appeared shows input is still being handled once the error was
    // reported.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(boxes.texts(), QStringList{displayed});
    QCOMPARE(boxes.seen().constFirst().title, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(boxes.seen().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().constFirst().buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});

    // A second click is counted without a new box, so the report fired once only.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(boxes.seen().size(), 1);
    // The button not being held down means the release after the click was delivered.
    QVERIFY(!button.isDown());
}

void TestErrorReport::unknownStyleIsReportedAndDefaultLookStays()
{
    // The style name is recorded first so the test can show a failed applyStyle leaves the current
    // look in place.
    const QString before = QApplication::style()->name();
    MessageBoxes boxes;
    QVERIFY(!WindowKit::applyStyle(QStringLiteral("Sea")));
    QCOMPARE(boxes.seen().size(), 1);
    const MessageBoxes::Box &box = boxes.seen().constFirst();
    QCOMPARE(box.text, QStringLiteral("Style 'Sea' not found"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The style error offers Close, where showError's box offers Ok.
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Close});
    QCOMPARE(QApplication::style()->name(), before);
}

void TestErrorReport::skyStyleApplies()
{
    MessageBoxes boxes;
    // A known style applies with no box, and the application style becomes Look::SkyStyle or a
    // subclass.
    QVERIFY(WindowKit::applyStyle(QStringLiteral("Sky")));
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(QApplication::style()->inherits("Look::SkyStyle"));
}

QUORBEL_TEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
