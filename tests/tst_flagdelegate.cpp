// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/flagimagelist.h"
#include "ui/flagdelegate.h"
#include "ui/flaglistmodel.h"
#include "ui/uLista.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Every flag cell in view shows the flag of the country its row holds, pixel
// for pixel. Returns how many cells were checked.
int checkFlagsInView(QTableView *grid, const Catalogue::FlagImageList &pictures)
{
    const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QAbstractItemModel *model = grid->model();
    int checked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        QRect flag(QPoint(0, 0), QSize(120, 80));
        flag.moveCenter(grid->visualRect(model->index(r, 0)).center());
        if (!shot.rect().contains(flag))
            continue;
        const int k = model->index(r, 0).data(FlagListModel::CountryRole).toInt();
        QImage want;
        if (!pictures.GetBitmap(k, want))
            return -1;
        if (shot.copy(flag) != want.convertToFormat(QImage::Format_RGB32)) {
            qWarning("row %d does not show flag %d", r, k);
            return -1;
        }
        ++checked;
    }
    return checked;
}

} // namespace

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
    auto *grid = window.findChild<QTableView *>(QStringLiteral("GL"));
    auto *delegate = qobject_cast<FlagDelegate *>(grid->itemDelegateForColumn(0));
    QVERIFY(delegate);

    QCOMPARE_GT(checkFlagsInView(grid, pictures), 0);
    QScrollBar *bar = grid->verticalScrollBar();
    QCOMPARE_GT(bar->maximum(), 0);
    for (int value = 0; value <= bar->maximum(); value += bar->singleStep()) {
        bar->setValue(value);
        QCOMPARE_GT(checkFlagsInView(grid, pictures), 0);
        QCOMPARE_LE(delegate->keptPictures(), FlagDelegate::KeptPictures);
    }

    bar->setValue(0);
    QCOMPARE_GT(checkFlagsInView(grid, pictures), 0);
    for (const char *search : {"gui", "z", "ia", ""}) {
        window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString::fromUtf8(search));
        QVERIFY2(checkFlagsInView(grid, pictures) > 0, search);
    }
    QCOMPARE_LE(delegate->keptPictures(), FlagDelegate::KeptPictures);
}

QTEST_MAIN(TestFlagDelegate)
#include "tst_flagdelegate.moc"
