// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowbench.h"
#include "catalogue/flagimagelist.h"
#include "catalogue/countries.h"
#include "ui/flaglistmodel.h"
#include "look/fonts.h"
#include "ui/uLista.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

constexpr int N = Catalogue::CountryCount;

// The window as the player finds it, with its elements looked up by the names
// the rest of the program knows them by.
struct ListBench
{
    Catalogue::FlagImageList img2;
    std::unique_ptr<TfrmLista> w;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Sair = nullptr;
    QTableView *GL = nullptr;

    ListBench()
        : w(std::make_unique<TfrmLista>(img2, nullptr))
    {
        Edit1 = findIn<QLineEdit>(w.get(), QStringLiteral("Edit1"));
        Sair = findIn<QPushButton>(w.get(), QStringLiteral("Sair"));
        GL = findIn<QTableView>(w.get(), QStringLiteral("GL"));
    }

    int rows() const { return GL->model()->rowCount(); }
    QString name(int row) const
    {
        return GL->model()->index(row, 1).data().toString();
    }
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < rows(); ++r)
            out << name(r).mid(2);
        return out;
    }

    // Opens the window modally, as the main window does, runs whileOpen inside
    // the modal run and closes it through the close box if still open.
    void openModal(const std::function<void()> &whileOpen)
    {
        QTimer::singleShot(0, w.get(), [this, whileOpen] {
            whileOpen();
            if (w->isVisible())
                w->windowHandle()->close();
        });
        w->exec();
        QVERIFY(!w->isVisible());
    }
};

// Types text key by key; unlike QTest::keyClicks it also takes accented
// letters, which the player types with one key or a dead key.
void type(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

// The player's actions on the search box: "+abc" types the characters one by
// one, "-" presses Backspace, "=abc" pastes abc over whatever the box holds.
void act(QLineEdit *edit, const QString &action)
{
    if (action.startsWith('+')) {
        type(edit, action.mid(1));
    } else if (action == QLatin1String("-")) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (action.startsWith('=')) {
        edit->selectAll();
        edit->insert(action.mid(1));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action %1").arg(action)));
    }
}

} // namespace

class TestListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstOpening();
    void fixedWindow();
    void searchThroughTheBox_data();
    void searchThroughTheBox();
    void everyRowDrawsItsOwnFlag_data();
    void everyRowDrawsItsOwnFlag();
    void sairClearsTheCloseBoxKeeps();
    void sairWithEmptyBoxNarrowsNothing();
    void keysDoNotClose();
    void keepsItsPlaceBetweenOpenings();
    void screenReaderNames();
    void tabLeavesTheTable();
};

void TestListWindow::firstOpening()
{
    ListBench l;
    l.openModal([&] {
        QCOMPARE(l.w->focusWidget(), l.Edit1);
        QCOMPARE(l.rows(), N);
        QCOMPARE(l.name(0), QStringLiteral("  Afeganistão"));
        QCOMPARE(l.name(N - 1), QStringLiteral("  Zâmbia"));
        QCOMPARE(l.GL->verticalScrollBar()->value(), 0);
        QCOMPARE(l.GL->rowAt(0), 0);
        QVERIFY(l.Edit1->text().isEmpty());
        QCOMPARE(l.Edit1->font(), Look::tahoma(13));
        QVERIFY(l.Sair->text().isEmpty());
        QCOMPARE(l.Sair->focusPolicy(), Qt::NoFocus);
    });
}

void TestListWindow::fixedWindow()
{
    ListBench l;
    l.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    QCOMPARE(l.w->windowTitle(), QStringLiteral("Quorbel Bandeiras | Lista"));
    QCOMPARE(l.w->size(), QSize(457, 462));
    QCOMPARE(l.w->minimumSize(), QSize(457, 462));
    QCOMPARE(l.w->maximumSize(), QSize(457, 462));
    const Qt::WindowFlags flags = l.w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    QCOMPARE(l.GL->geometry(), QRect(0, 50, 457, 412));
    QCOMPARE(l.Edit1->geometry(), QRect(128, 20, 113, 24));
    QCOMPARE(l.Sair->geometry(), QRect(407, 5, 40, 40));
    QCOMPARE(l.GL->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!l.GL->horizontalHeader()->isVisible());
    QVERIFY(!l.GL->verticalHeader()->isVisible());

    // The layout of the grid survives narrowing and clearing.
    for (const QString &text : {QStringLiteral("gui"), QString()}) {
        l.Edit1->setText(text);
        QCOMPARE(l.GL->columnWidth(0), 122);
        QCOMPARE(l.GL->columnWidth(1), 300);
        for (int r = 0; r < l.rows(); ++r)
            QCOMPARE(l.GL->rowHeight(r), 82);
    }
    QVERIFY(!(l.GL->model()->flags(l.GL->model()->index(0, 1)) & Qt::ItemIsEditable));
}

void TestListWindow::searchThroughTheBox_data()
{
    // One expected result per action: the names joined by '|', or a row count.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("w, x, back, back") << QStringList{"+w", "+x", "-", "-"}
                                      << QStringList{"Kuwait|Taiwan", "Kuwait", "Kuwait|Taiwan", "197"};
    QTest::newRow("digit") << QStringList{"+4"} << QStringList{"Afeganistão"};
    QTest::newRow("ÃO") << QStringList{"+ÃO"} << QStringList{"18"};
    QTest::newRow("sao") << QStringList{"+sao"} << QStringList{"1"};
    QTest::newRow("são") << QStringList{"+são"}
                         << QStringList{"São Cristóvão|São Tomé e Príncipe|São Vicente"};
    QTest::newRow("costa r typed") << QStringList{"+costa r"} << QStringList{"Costa Rica"};
    QTest::newRow("costa r pasted") << QStringList{"=costa r"} << QStringList{"Costa Rica"};
    QTest::newRow("ang pasted, back") << QStringList{"=ang", "-", "+g"}
                                      << QStringList{"Angola|Bangladesh", "197", "Angola|Bangladesh"};
    QTest::newRow("one space") << QStringList{"+ "} << QStringList{"34"};
    QTest::newRow("paste over a search") << QStringList{"+costa", "=w"}
                                         << QStringList{"Costa Rica|Costa do Marfim", "Kuwait|Taiwan"};
}

void TestListWindow::searchThroughTheBox()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    ListBench l;
    l.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        l.GL->scrollToBottom();
        act(l.Edit1, actions[i]);
        QCOMPARE(l.GL->rowAt(0), 0); // a changed list is shown from its top
        bool isCount = false;
        const int count = expected[i].toInt(&isCount);
        if (isCount)
            QCOMPARE(l.rows(), count);
        else
            QCOMPARE(l.names().join('|'), expected[i]);
    }
}

void TestListWindow::everyRowDrawsItsOwnFlag_data()
{
    QTest::addColumn<QString>("search");
    QTest::newRow("top of the whole list") << QString();
    QTest::newRow("narrowed") << QStringLiteral("gui");
    QTest::newRow("bottom of the list") << QStringLiteral("z");
}

// The picture painted in column 0 is the flag of the name beside it, centred,
// and no number is drawn over it.
void TestListWindow::everyRowDrawsItsOwnFlag()
{
    QFETCH(QString, search);
    ListBench l;
    l.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    type(l.Edit1, search);
    l.GL->scrollToBottom();

    const QAbstractItemModel *model = l.GL->model();
    for (int r = 0; r < l.rows(); ++r) {
        const int k = model->index(r, 0).data(FlagListModel::CountryRole).toInt();
        QCOMPARE(l.name(r), QStringLiteral("  ") + Catalogue::countryName(k));
        QVERIFY(!model->index(r, 0).data(Qt::DisplayRole).isValid());
    }
    QCOMPARE_GT(flagsShownInList(l.GL, l.img2), 0);
}

// Sair empties the box and brings every row back for the next opening; the
// close box leaves text, rows and the stack of steps as they were.
void TestListWindow::sairClearsTheCloseBoxKeeps()
{
    ListBench l;
    l.openModal([&] {
        QTest::keyClicks(l.Edit1, QStringLiteral("an"));
        QCOMPARE(l.rows(), 27);
        QTest::keyClicks(l.Edit1, QStringLiteral("g"));
    });
    QCOMPARE(l.rows(), 2);

    l.openModal([&] {
        QCOMPARE(l.Edit1->text(), QStringLiteral("ang"));
        QCOMPARE(l.names(), QStringList({"Angola", "Bangladesh"}));
        QTest::keyClick(l.Edit1, Qt::Key_Backspace); // the kept step is undone
        QCOMPARE(l.rows(), 27);
        QTest::keyClicks(l.Edit1, QStringLiteral("g"));
        QTest::mouseClick(l.Sair, Qt::LeftButton);
    });
    QVERIFY(l.Edit1->text().isEmpty());
    QCOMPARE(l.rows(), N);

    l.openModal([&] {
        QVERIFY(l.Edit1->text().isEmpty());
        QCOMPARE(l.rows(), N);
        QCOMPARE(l.name(0), QStringLiteral("  Afeganistão"));
        QTest::keyClicks(l.Edit1, QStringLiteral("w"));
        l.w->close(); // Close from the program's side takes the same road
    });
    QCOMPARE(l.Edit1->text(), QStringLiteral("w"));
    QCOMPARE(l.rows(), 2);
}

void TestListWindow::sairWithEmptyBoxNarrowsNothing()
{
    ListBench l;
    QSignalSpy resets(l.GL->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(l.GL->model(), &QAbstractItemModel::rowsRemoved);
    l.openModal([&] { QTest::mouseClick(l.Sair, Qt::LeftButton); });
    QCOMPARE(resets.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(l.rows(), N);
}

// No key closes the list: neither Esc (from the box or the grid) nor Enter.
void TestListWindow::keysDoNotClose()
{
    ListBench l;
    bool stayedOpen = false;
    l.openModal([&] {
        QTest::keyClicks(l.Edit1, QStringLiteral("w"));
        QTest::keyClick(l.Edit1, Qt::Key_Escape);
        QTest::keyClick(l.Edit1, Qt::Key_Return);
        QTest::keyClick(l.Edit1, Qt::Key_Enter);
        QTest::keyClick(l.GL, Qt::Key_Escape);
        QTest::keyClick(l.w.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        stayedOpen = l.w->isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(l.Edit1->text(), QStringLiteral("w"));
    QCOMPARE(l.rows(), 2);
}

void TestListWindow::keepsItsPlaceBetweenOpenings()
{
    ListBench l;
    QPoint first;
    l.openModal([&] {
        // Centred before the frame was known: off by at most the frame's size.
        const QRect screen = l.w->screen()->availableGeometry();
        const QRect frame = l.w->frameGeometry();
        const int slack = qMax(frame.width() - l.w->width(), frame.height() - l.w->height()) + 1;
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= slack);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= slack);
        first = l.w->pos();
        l.w->move(first + QPoint(-37, 23));
    });
    l.openModal([&] { QCOMPARE(l.w->pos(), first + QPoint(-37, 23)); });
}

void TestListWindow::initTestCase()
{
    // As the program does before its first window, what the window's panels
    // are for screen readers included.
    setUpLikeTheProgram();
}

// What a screen reader says: the search box has a name, sits in the window's
// tool bar and says how many countries are listed; the columns are named,
// every name cell is the country's plain name (no padding) and every picture
// cell says what the flag shows, so a row names its country once.
void TestListWindow::screenReaderNames()
{
    ListBench l;
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(l.Edit1)->parent();
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    QCOMPARE(bar->object(), l.Edit1->parentWidget());

    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(l.Edit1);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Pesquisar país"));

    QAccessibleInterface *gridView = QAccessible::queryAccessibleInterface(l.GL);
    QVERIFY(gridView && gridView->tableInterface());
    QAccessibleTableInterface *table = gridView->tableInterface();
    QCOMPARE(table->rowCount(), N);
    QCOMPARE(table->columnDescription(0), QStringLiteral("Bandeira"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("País"));
    const QStringList names = l.names();
    for (int r = 0; r < N; ++r) {
        QAccessibleInterface *flag = table->cellAt(r, 0);
        QAccessibleInterface *name = table->cellAt(r, 1);
        QVERIFY(flag && name);
        QCOMPARE(name->text(QAccessible::Name), names.at(r));
        const int k = l.GL->model()->index(r, 0).data(FlagListModel::CountryRole).toInt();
        QCOMPARE(Catalogue::countryName(k), names.at(r));
        QCOMPARE(flag->text(QAccessible::Name), QStringLiteral("Bandeira: ") + Catalogue::flagDescription(k));
    }
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Afeganistão"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("Bandeira: três faixas verticais: preta, vermelha e verde, com um emblema branco ao centro"));

    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("197 países na lista"));
    QTest::keyClicks(l.Edit1, QStringLiteral("ale"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("%1 países na lista").arg(l.rows()));
    QTest::keyClicks(l.Edit1, QStringLiteral("m"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("1 país na lista"));
}

// Tab goes from the search box to the table and back: the table's cells are
// walked with the arrow keys, not with Tab, which would trap the player.
void TestListWindow::tabLeavesTheTable()
{
    ListBench l;
    l.openModal([&] {
        QCOMPARE(l.w->focusWidget(), l.Edit1);
        QTest::keyClick(l.w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(l.w->focusWidget(), l.GL);
        // The first row is current, so a screen reader has a row to read.
        QCOMPARE(l.GL->currentIndex(), l.GL->model()->index(0, 0));
        QVERIFY(l.GL->selectionModel()->selectedIndexes().isEmpty());
        QTest::keyClick(l.GL, Qt::Key_Right);
        QCOMPARE(l.GL->currentIndex().column(), 1);
        QTest::keyClick(l.w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(l.w->focusWidget(), l.Edit1);
        QTest::keyClick(l.w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(l.w->focusWidget(), l.GL);
        QTest::keyClick(l.w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(l.w->focusWidget(), l.Edit1);
    });
}

QTEST_MAIN(TestListWindow)
#include "tst_ulista.moc"
