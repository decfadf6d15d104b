// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowbench.h"
#include "catalogue/flagimagelist.h"
#include "ui/flagdelegate.h"
#include "ui/uLista.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

class TestFlagDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsFewPicturesAndTheRightOnes();
};

// The list keeps the pictures of the rows it painted last, never the whole set,
// and a kept picture belongs to its country, not to the row that showed it:
// after scrolling through every row, and after a search puts other countries
// in the same rows, each cell still shows its own country's flag.
void TestFlagDelegate::keepsFewPicturesAndTheRightOnes()
{
    const Catalogue::FlagImageList pictures;
    TfrmLista window(pictures);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *grid = findIn<QTableView>(&window, QStringLiteral("GL"));
    auto *delegate = qobject_cast<FlagDelegate *>(grid->itemDelegateForColumn(0));
    QVERIFY(delegate);

    QCOMPARE_GT(flagsShownInList(grid, pictures), 0);
    QScrollBar *bar = grid->verticalScrollBar();
    QCOMPARE_GT(bar->maximum(), 0);
    for (int value = 0; value <= bar->maximum(); value += bar->singleStep()) {
        bar->setValue(value);
        QCOMPARE_GT(flagsShownInList(grid, pictures), 0);
        QCOMPARE_LE(delegate->keptPictures(), FlagDelegate::KeptPictures);
    }

    bar->setValue(0);
    QCOMPARE_GT(flagsShownInList(grid, pictures), 0);
    for (const char *search : {"gui", "z", "ia", ""}) {
        findIn<QLineEdit>(&window, QStringLiteral("Edit1"))->setText(QString::fromUtf8(search));
        QVERIFY2(flagsShownInList(grid, pictures) > 0, search);
    }
    QCOMPARE_LE(delegate->keptPictures(), FlagDelegate::KeptPictures);
}

QTEST_MAIN(TestFlagDelegate)
#include "tst_flagdelegate.moc"
