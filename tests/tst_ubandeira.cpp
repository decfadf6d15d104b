// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"
#include "windowbench.h"
#include "writes.h"
#include "ui/picturebox.h"
#include "ui/ubandeira.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using namespace Colors;

// What the banner looked like while it was up.
struct Banner
{
    bool isShown = false;
    QString text;
    QColor color;
};

// Where every element of the main window stands, in the window's own
// coordinates: the look the player knows, pinned to the pixel.
const struct
{
    const char *name;
    QRect place;
} Layout[] = {
    {"pTopo", {0, 0, 633, 50}},
    {"btCheck", {492, 4, 40, 40}},
    {"btParar", {536, 4, 40, 40}},
    {"btJogar", {538, 4, 40, 40}},
    {"btSair", {581, 4, 40, 40}},
    {"pDisplay", {0, 50, 633, 295}},
    {"pJogo", {0, 50, 633, 295}},
    {"Label1", {18, 60, 598, 33}},
    {"lbPais", {29, 101, 576, 50}},
    {"Shape1", {10, 167, 138, 98}},
    {"Shape2", {154, 167, 138, 98}},
    {"Shape3", {308, 167, 138, 98}},
    {"Shape4", {472, 167, 138, 98}},
    {"Image1", {18, 176, 120, 80}},
    {"Image2", {163, 176, 120, 80}},
    {"Image3", {317, 176, 120, 80}},
    {"Image4", {481, 176, 120, 80}},
    {"tRespostaF", {162, 281, 233, 44}},
    {"ntOK", {530, 281, 80, 40}},
    {"SB", {0, 345, 633, 19}},
    {"SB0", {0, 345, 284, 19}},
    {"SB1", {284, 345, 176, 19}},
    {"SB2", {460, 345, 173, 19}},
};

// Where w stands in its window.
QRect placeInWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTitleScreen();
    void everyElementInItsPlace_data();
    void everyElementInItsPlace();
    void everyNamedElementIsPlaced();
    void topBarButtonsLeftToRight_data();
    void topBarButtonsLeftToRight();
    void playsAWholeGame();
    void clicksBeforeOk_data();
    void clicksBeforeOk();
    void okWithoutAnswer();
    void stopKeepsCountedAnswers();
    void waysOutSaveOnce_data();
    void waysOutSaveOnce();
    void failedSaveKeepsWindowOpen_data();
    void failedSaveKeepsWindowOpen();
    void unreadableTotalsStillReachTitleScreen();
    void feedbackPauseDropsInputForARealSecond();
    void wayOutDuringPauseIsHeld_data();
    void wayOutDuringPauseIsHeld();
    void stopSignalDuringPauseSavesAtOnce();

private:
    TfrmP *open(int pauseMs = 0) { return &m_bench->open(pauseMs); }
    QString storeName() const { return m_bench->store.fileName(); }
    QPair<QString, QString> stored() const { return m_bench->storedTotals(); }
    template<typename T> T *element(const char *name) const
    {
        return m_bench->element<T>(QLatin1String(name));
    }
    QString panel(int i) const { return m_bench->panel(i); }
    Banner confirm();
    void waitForPauseEnd();
    int answer(bool right);

    std::unique_ptr<WindowBench> m_bench;
    TfrmP *m_window = nullptr;
};

void TestMainWindow::initTestCase()
{
    setUpLikeTheProgram();
}

void TestMainWindow::init()
{
    m_bench = std::make_unique<WindowBench>();
}

void TestMainWindow::cleanup()
{
    m_window = nullptr;
    m_bench.reset();
}

// Presses OK, notes what the banner showed, and lets the pause run out.
Banner TestMainWindow::confirm()
{
    click(element<QToolButton>("ntOK"));
    auto *banner = element<QLabel>("tRespostaF");
    const Banner bannerLabel{banner->isVisible(), banner->text(), banner->palette().color(QPalette::Window)};
    waitForPauseEnd();
    return bannerLabel;
}

void TestMainWindow::waitForPauseEnd()
{
    QTRY_VERIFY(m_window->state() != TfrmP::State::Paused);
}

// Clicks the asked country's flag, found on the screen, or another; returns
// the slot clicked.
int TestMainWindow::answer(bool right)
{
    const int slot = m_bench->answer(right);
    if (slot < 0)
        qWarning("the asked flag is not on the screen exactly once");
    return slot;
}

void TestMainWindow::startsOnTitleScreen()
{
    m_window = open();
    QCOMPARE(stored(), qMakePair(QStringLiteral("0"), QStringLiteral("0")));

    QVERIFY(element<QWidget>("pDisplay")->isVisible());
    QVERIFY(!element<QWidget>("pJogo")->isVisible());
    QVERIFY(element<QWidget>("btJogar")->isVisible());
    QVERIFY(element<QWidget>("btCheck")->isVisible());
    QVERIFY(!element<QWidget>("btParar")->isVisible());
    QVERIFY(!panel(0).isEmpty());
    QVERIFY(panel(1).isEmpty());
    QVERIFY(panel(2).isEmpty());

    QCOMPARE(m_window->size(), QSize(633, 364));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorbel Bandeiras"));

    // The longest country name fits the question label on one line.
    auto *lbPais = element<QLabel>("lbPais");
    QVERIFY(QFontMetrics(lbPais->font()).horizontalAdvance(QStringLiteral("República Democrática do Congo"))
            <= lbPais->width());
}

void TestMainWindow::everyElementInItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (const auto &element : Layout)
        QTest::newRow(element.name) << QString::fromLatin1(element.name) << element.place;
}

// Read from the running window on a question, its flags dealt and shown.
void TestMainWindow::everyElementInItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    m_window = open();
    click(element<QToolButton>("btJogar"));
    const QWidget *w = m_window->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(placeInWindow(w), place);
}

// An element added to the window, or renamed, has its place pinned above.
void TestMainWindow::everyNamedElementIsPlaced()
{
    m_window = open();
    QStringList named;
    for (const QWidget *w : m_window->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty())
            named << w->objectName();
    }
    QStringList placed;
    for (const auto &element : Layout)
        placed << QString::fromLatin1(element.name);
    named.sort();
    placed.sort();
    QCOMPARE(named, placed);
}

void TestMainWindow::topBarButtonsLeftToRight_data()
{
    QTest::addColumn<bool>("onQuestion");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("title screen") << false << QStringList{"btCheck", "btJogar", "btSair"};
    QTest::newRow("question") << true << QStringList{"btParar", "btSair"};
}

// The buttons the player sees along the top, in order from the left.
void TestMainWindow::topBarButtonsLeftToRight()
{
    QFETCH(bool, onQuestion);
    QFETCH(QStringList, buttons);
    m_window = open();
    if (onQuestion)
        click(element<QToolButton>("btJogar"));
    QList<const QToolButton *> shown;
    for (const QToolButton *b : element<QWidget>("pTopo")->findChildren<QToolButton *>()) {
        if (b->isVisible())
            shown << b;
    }
    std::sort(shown.begin(), shown.end(), [](const QToolButton *a, const QToolButton *b) {
        return placeInWindow(a).left() < placeInWindow(b).left();
    });
    QStringList order;
    for (const QToolButton *b : shown)
        order << b->objectName();
    QCOMPARE(order, buttons);
}

// Twenty questions as a player plays them: each time the asked country's flag
// is found among the four on the screen by its pixels, and clicked, or passed
// over for another, in turn; then the end of the game.
void TestMainWindow::playsAWholeGame()
{
    m_bench->storeTotals("10", "7");
    m_window = open();
    MessageBoxes boxes;
    const std::vector<std::int32_t> firstDeck = m_window->game().deck().Ordem();

    click(element<QToolButton>("btJogar"));
    std::set<QString> asked;
    for (int q = 0; q < 20; ++q) {
        QCOMPARE(m_window->game().Pergunta(), q);
        QVERIFY(element<QWidget>("pJogo")->isVisible());
        QVERIFY(!element<QWidget>("btJogar")->isVisible());
        QVERIFY(!element<QWidget>("btCheck")->isVisible());
        QVERIFY(element<QWidget>("btParar")->isVisible());
        QVERIFY(!element<QWidget>("tRespostaF")->isVisible());

        const QString countryName = element<QLabel>("lbPais")->text();
        QVERIFY2(asked.insert(countryName).second, qPrintable(countryName));
        QList<QImage> flags;
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(m_bench->frameColor(s - 1), SkyBlue);
            const QImage &img = m_bench->picture(s - 1)->picture();
            QCOMPARE(img.deviceIndependentSize().toSize(), QSize(120, 80));
            for (const QImage &other : flags)
                QVERIFY(img != other); // four different pictures, not just four copies
            flags << img;
        }

        const bool right = q % 2 == 0;
        const int chosenSlot = answer(right);
        QVERIFY(chosenSlot >= 0);
        QCOMPARE(m_bench->frameColor(chosenSlot), Yellow);

        const Banner bannerLabel = confirm();
        QVERIFY(bannerLabel.isShown);
        QCOMPARE(bannerLabel.text, right ? QStringLiteral("Resposta Certa") : QStringLiteral("Resposta Errada"));
        QCOMPARE(bannerLabel.color, right ? Green : Red);
        const int answers = q + 1, rightAnswers = q / 2 + 1;
        QCOMPARE(panel(1), QStringLiteral("Jogo: %1 / %2").arg(rightAnswers).arg(answers));
        QCOMPARE(panel(2), QStringLiteral("Total: %1 / %2").arg(7 + rightAnswers).arg(10 + answers));
    }

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(boxes.seen().constFirst().title, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(m_window->game().Pergunta(), 0);
    QVERIFY(element<QWidget>("pDisplay")->isVisible());
    QVERIFY(!element<QWidget>("pJogo")->isVisible());
    QVERIFY(element<QWidget>("btJogar")->isVisible());
    QVERIFY(!element<QWidget>("btParar")->isVisible());
    QVERIFY(m_window->game().deck().Ordem() != firstDeck);

    // A new game goes on counting this run's answers.
    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(true) >= 0);
    confirm();
    QCOMPARE(panel(1), QStringLiteral("Jogo: 11 / 21"));
}

void TestMainWindow::clicksBeforeOk_data()
{
    QTest::addColumn<QString>("clicks"); // R = right flag, W = a wrong one
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("bannerLabel");
    QTest::newRow("wrong then right") << "WR" << "Jogo: 1 / 2" << "Resposta Certa";
    QTest::newRow("right then wrong") << "RW" << "Jogo: 1 / 2" << "Resposta Errada";
    QTest::newRow("right twice") << "RR" << "Jogo: 2 / 2" << "Resposta Certa";
}

// Every click counts; the banner and the yellow frame follow the last one.
void TestMainWindow::clicksBeforeOk()
{
    QFETCH(QString, clicks);
    QFETCH(QString, game);
    QFETCH(QString, bannerLabel);
    m_window = open();
    click(element<QToolButton>("btJogar"));
    int lastItem = -1;
    for (QChar c : clicks) {
        lastItem = answer(c == QLatin1Char('R'));
        QVERIFY(lastItem >= 0);
    }
    for (int s = 0; s < 4; ++s)
        QCOMPARE(m_bench->frameColor(s),
                 s == lastItem ? Yellow : SkyBlue);
    QCOMPARE(confirm().text, bannerLabel);
    QCOMPARE(panel(1), game);
    QCOMPARE(m_window->game().Pergunta(), 1);
}

void TestMainWindow::okWithoutAnswer()
{
    m_bench->storeTotals("10", "7");
    m_window = open();
    MessageBoxes boxes;
    click(element<QToolButton>("btJogar"));
    const QString countryName = element<QLabel>("lbPais")->text();
    click(element<QToolButton>("ntOK"));

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Tens de escolher uma resposta")});
    QCOMPARE(boxes.seen().constFirst().buttons.size(), 1);
    QCOMPARE(panel(1), QStringLiteral("Jogo: 0 / 0"));
    QCOMPARE(panel(2), QStringLiteral("Total: 7 / 10"));
    QCOMPARE(m_window->game().Pergunta(), 0);
    QCOMPARE(element<QLabel>("lbPais")->text(), countryName);
    QVERIFY(element<QWidget>("pJogo")->isVisible());
}

// Stop drops the game, not the answers already clicked.
void TestMainWindow::stopKeepsCountedAnswers()
{
    m_window = open();
    MessageBoxes boxes;
    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(true) >= 0);
    confirm();
    QVERIFY(answer(false) >= 0); // clicked, never confirmed
    const auto deck = m_window->game().deck().Ordem();
    click(element<QToolButton>("btParar"));

    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(m_window->game().Pergunta(), 0);
    QVERIFY(element<QWidget>("pDisplay")->isVisible());
    QVERIFY(!element<QWidget>("btParar")->isVisible());
    QVERIFY(m_window->game().deck().Ordem() != deck);
    QCOMPARE(panel(1), QStringLiteral("Jogo: 1 / 1")); // shown only at the next OK

    click(element<QToolButton>("btJogar"));
    click(element<QToolButton>("ntOK"));
    QCOMPARE(panel(1), QStringLiteral("Jogo: 1 / 2"));
}

void TestMainWindow::waysOutSaveOnce_data()
{
    QTest::addColumn<bool>("leaving");
    QTest::newRow("Sair") << true;
    QTest::newRow("close box") << false;
}

void TestMainWindow::waysOutSaveOnce()
{
    QFETCH(bool, leaving);
    m_bench->storeTotals("10", "7");
    m_window = open();
    MessageBoxes boxes;
    Writes writes(storeName());
    QVERIFY(writes.valid());
    QSignalSpy end(m_window, &TfrmP::endRequested);
    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(false) >= 0);

    if (leaving)
        click(element<QToolButton>("btSair"));
    else
        QVERIFY(m_window->close());
    QCOMPARE(end.count(), 1);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(stored(), qMakePair(QStringLiteral("11"), QStringLiteral("7")));

    // Once leaving, nothing writes again: not another close request, not the
    // way down. A store that now refuses writes would show an error box if
    // anything tried.
    const RefusedSaves refused(m_bench->folder);
    m_window->close();
    click(element<QToolButton>("btSair"));
    m_bench->close();
    m_window = nullptr;
    QVERIFY(boxes.texts().isEmpty());
    QCOMPARE(end.count(), 1);
}

void TestMainWindow::failedSaveKeepsWindowOpen_data()
{
    waysOutSaveOnce_data();
}

// A store that refuses the write keeps the player in the game; once it can be
// written again, the same way out works.
void TestMainWindow::failedSaveKeepsWindowOpen()
{
    QFETCH(bool, leaving);
    m_window = open();
    MessageBoxes boxes;
    QSignalSpy end(m_window, &TfrmP::endRequested);
    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(true) >= 0);

    auto refused = std::make_unique<RefusedSaves>(m_bench->folder);
    const auto leave = [&] {
        if (leaving)
            click(element<QToolButton>("btSair"));
        else
            m_window->close();
    };
    leave();
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Failed to set data for 'TotalRespostas'")});
    QCOMPARE(boxes.seen().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().constFirst().title, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(end.count(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(element<QWidget>("pJogo")->isVisible());
    QCOMPARE(m_window->state(), TfrmP::State::Normal);

    refused.reset();
    Writes writes(storeName());
    leave();
    QCOMPARE(end.count(), 1);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(stored(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
}

// A damaged store is reported once, and the player still gets the title
// screen and a game that works.
void TestMainWindow::unreadableTotalsStillReachTitleScreen()
{
    m_bench->storeTotals("abc", "7");
    MessageBoxes boxes;
    m_window = open();
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Invalid data type for 'TotalRespostas'")});
    QCOMPARE(boxes.seen().constFirst().icon, QMessageBox::Critical);
    QVERIFY(element<QWidget>("pDisplay")->isVisible());
    QVERIFY(!element<QWidget>("pJogo")->isVisible());
    QVERIFY(!element<QWidget>("btParar")->isVisible());

    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(true) >= 0);
    confirm();
    QCOMPARE(panel(2), QStringLiteral("Total: 8 / 8"));
}

// The banner stays a real second; the player's clicks in it are dropped, then
// the next question comes.
void TestMainWindow::feedbackPauseDropsInputForARealSecond()
{
    m_window = open(TfrmP::DefaultPauseMs);
    MessageBoxes boxes;
    click(element<QToolButton>("btJogar"));
    const int chosenSlot = answer(true);
    QVERIFY(chosenSlot >= 0);

    QElapsedTimer clock;
    clock.start();
    click(element<QToolButton>("ntOK"));
    QCOMPARE(m_window->state(), TfrmP::State::Paused);
    QVERIFY(element<QWidget>("tRespostaF")->isVisible());
    const QString countryName = element<QLabel>("lbPais")->text();

    QVERIFY(answer(false) >= 0);
    click(element<QToolButton>("ntOK"));
    click(element<QToolButton>("btParar"));
    QTest::keyClick(m_window, Qt::Key_Space);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    QCOMPARE(m_bench->frameColor(chosenSlot), Yellow);
    QVERIFY(element<QWidget>("pJogo")->isVisible());
    QCOMPARE(element<QLabel>("lbPais")->text(), countryName);

    QTRY_COMPARE_WITH_TIMEOUT(m_window->state(), TfrmP::State::Normal, 10000);
    QVERIFY(clock.elapsed() >= TfrmP::DefaultPauseMs);
    QVERIFY(!element<QWidget>("tRespostaF")->isVisible());
    QCOMPARE(m_window->game().Pergunta(), 1);
    QVERIFY(element<QLabel>("lbPais")->text() != countryName);
    QVERIFY(boxes.texts().isEmpty());

    // Input works again.
    QVERIFY(answer(false) >= 0);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 2);
}

void TestMainWindow::wayOutDuringPauseIsHeld_data()
{
    QTest::addColumn<bool>("leaving");
    QTest::addColumn<int>("answered"); // answers confirmed before the one paused on
    QTest::newRow("Sair") << true << 0;
    QTest::newRow("close box") << false << 0;
    QTest::newRow("Sair at the last question") << true << 19;
    QTest::newRow("close box at the last question") << false << 19;
}

// Sair or a close request during the banner writes nothing then; it is
// carried out when the pause ends, with the next question (or the title
// screen) already on screen, and writes once.
void TestMainWindow::wayOutDuringPauseIsHeld()
{
    QFETCH(bool, leaving);
    QFETCH(int, answered);
    m_window = open(50);
    MessageBoxes boxes;
    click(element<QToolButton>("btJogar"));
    for (int q = 0; q < answered; ++q) {
        QVERIFY(answer(false) >= 0);
        confirm();
    }
    QVERIFY(answer(true) >= 0);

    Writes writes(storeName());
    struct AtEnd
    {
        int question = -1;
        bool bannerLabel = true;
        bool game = false;
        QString countryName;
    } atEnd;
    connect(m_window, &TfrmP::endRequested, this, [&] {
        atEnd = {m_window->game().Pergunta(), element<QWidget>("tRespostaF")->isVisible(),
                 element<QWidget>("pJogo")->isVisible(), element<QLabel>("lbPais")->text()};
    });
    QSignalSpy end(m_window, &TfrmP::endRequested);
    const QString countryName = element<QLabel>("lbPais")->text();

    click(element<QToolButton>("ntOK"));
    QCOMPARE(m_window->state(), TfrmP::State::Paused);
    for (int round = 0; round < 2; ++round) { // a second request changes nothing
        if (leaving)
            click(element<QToolButton>("btSair"));
        else
            QVERIFY(!m_window->close());
    }
    QVERIFY(m_window->isVisible());
    QCOMPARE(writes.count(), 0);
    QCOMPARE(end.count(), 0);

    QTRY_COMPARE(end.count(), 1);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(stored(), qMakePair(QString::number(answered + 1), QStringLiteral("1")));
    QVERIFY(!atEnd.bannerLabel);
    if (answered + 1 < 20) {
        QCOMPARE(atEnd.question, answered + 1);
        QVERIFY(atEnd.game);
        QVERIFY(atEnd.countryName != countryName);
    } else {
        QCOMPARE(atEnd.question, 0); // the title screen, and no end-of-game message
        QVERIFY(!atEnd.game);
        QVERIFY(boxes.texts().isEmpty());
    }
    QCOMPARE(m_window->state(), TfrmP::State::Leaving);
}

// A stop signal (or the session's end) during the banner does not wait for it.
void TestMainWindow::stopSignalDuringPauseSavesAtOnce()
{
    m_window = open(60 * 60 * 1000);
    MessageBoxes boxes;
    click(element<QToolButton>("btJogar"));
    QVERIFY(answer(true) >= 0);
    Writes writes(storeName());
    QSignalSpy end(m_window, &TfrmP::endRequested);
    click(element<QToolButton>("ntOK"));
    QCOMPARE(m_window->state(), TfrmP::State::Paused);

    m_window->shutDown();
    QCOMPARE(end.count(), 1);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(stored(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
    QCOMPARE(m_window->state(), TfrmP::State::Leaving);
    m_window->shutDown();
    QVERIFY(m_window->close());
    QCOMPARE(writes.count(), 1);
    QCOMPARE(end.count(), 1);
    QVERIFY(boxes.texts().isEmpty());
}

// Plain QApplication: an error that a handler let escape would end the test,
// so the handlers are seen to catch and report the store's errors themselves.
QTEST_MAIN(TestMainWindow)
#include "tst_ubandeira.moc"
