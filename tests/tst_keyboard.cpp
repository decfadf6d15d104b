// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"
#include "windowbench.h"
#include "ui/ubandeira.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

using namespace Colors;

// The digit keys of the main row and of the keypad.
constexpr Qt::Key Digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

} // namespace

// The game played with the keyboard alone: keys go to the window as the
// window system delivers them. The flags and the tool bar take the focus by
// Tab only, for screen readers; each question starts on flag 1.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void playsAWholeGameByKeys();
    void okKeyWithoutAnswerAsksForOne();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void shiftedDigits_data();
    void shiftedDigits();
    void keysDroppedDuringThePause();
    void heldKeyCountsOnce();
    void focusMovesWithoutAnswering();
    void toolBarByKeys();
    void heldKeyPairsCountOnce();
    void heldKeyThroughThePauseCountsOnce();

private:
    void open(int pauseMs);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // The key 2 pressed or released at a time of the window system's, as X
    // sends a key held down.
    void sendTwo(QEvent::Type type, quint64 time);
    QColor flagFrame(int s) const { return m_bench->frameColor(s); }
    QWidget *element(const char *name) const { return m_bench->element(QLatin1String(name)); }
    QString text(const char *name) const { return m_bench->element<QLabel>(QLatin1String(name))->text(); }

    std::unique_ptr<WindowBench> m_bench;
    TfrmP *m_window = nullptr;
};

void TestKeyboard::initTestCase()
{
    setUpLikeTheProgram();
}

void TestKeyboard::init()
{
    m_bench = std::make_unique<WindowBench>();
}

void TestKeyboard::cleanup()
{
    m_window = nullptr;
    m_bench.reset();
}

void TestKeyboard::open(int pauseMs)
{
    m_window = &m_bench->open(pauseMs, 7);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestKeyboard::pressKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    // Window-system times are in milliseconds, and a press with the time of
    // the release before it is a key held down: a person's presses are
    // further apart than that.
    QTest::qSleep(1);
    QTest::keyClick(m_window->windowHandle(), key, mods);
}

// Return starts the game; each question starts with the focus on flag 1 and
// gets a digit (main row and keypad in turn, right and wrong in turn), which
// moves the focus to its flag, and a confirming key (Return and Enter in
// turn); the twentieth ends the game as the mouse would.
void TestKeyboard::playsAWholeGameByKeys()
{
    open(0);
    MessageBoxes boxes;
    pressKey(Qt::Key_Return);
    QVERIFY(element("pJogo")->isVisible());

    const Qt::Key confirmKeys[] = {Qt::Key_Return, Qt::Key_Enter};
    for (int q = 0; q < 20; ++q) {
        QCOMPARE(m_window->game().Pergunta(), q);
        QCOMPARE(QApplication::focusWidget(), element("Image1"));
        const bool right = q % 2 == 0;
        const int asked = m_bench->askedSlot();
        QVERIFY(asked >= 0);
        const int slot = right ? asked : wrongSlot(asked);
        pressKey(Digits[slot], q % 4 < 2 ? Qt::NoModifier : Qt::KeypadModifier);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(flagFrame(s), s == slot ? Yellow : SkyBlue);
        QCOMPARE(m_window->game().counters().RespostasSessao(), q + 1);
        QCOMPARE(QApplication::focusWidget(), element(qPrintable(QStringLiteral("Image%1").arg(slot + 1))));

        pressKey(confirmKeys[q % 2], q % 2 == 1 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(text("tRespostaF"), right ? QStringLiteral("Resposta Certa") : QStringLiteral("Resposta Errada"));
        QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    }

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(text("SB1"), QStringLiteral("Jogo: 10 / 20"));
    QVERIFY(element("pDisplay")->isVisible());
    QVERIFY(element("btJogar")->isVisible());
    QCOMPARE(m_window->focusWidget(), element("btJogar")); // once the message box is gone
}

void TestKeyboard::okKeyWithoutAnswerAsksForOne()
{
    open(0);
    MessageBoxes boxes;
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Return);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Tens de escolher uma resposta")});
    QCOMPARE(m_window->game().Pergunta(), 0);
    QCOMPARE(text("SB1"), QStringLiteral("Jogo: 0 / 0"));
}

void TestKeyboard::keysThatDoNothing_data()
{
    QTest::addColumn<bool>("onQuestion"); // on a question, or on the title screen
    QTest::addColumn<int>("pressKey");
    QTest::addColumn<int>("mods");
    QTest::newRow("title: 1") << false << int(Qt::Key_1) << int(Qt::NoModifier);
    QTest::newRow("title: Escape") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("title: Ctrl+Return") << false << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("question: 5") << true << int(Qt::Key_5) << int(Qt::NoModifier);
    QTest::newRow("question: 0") << true << int(Qt::Key_0) << int(Qt::NoModifier);
    QTest::newRow("question: Ctrl+2") << true << int(Qt::Key_2) << int(Qt::ControlModifier);
    QTest::newRow("question: Alt+3") << true << int(Qt::Key_3) << int(Qt::AltModifier);
    QTest::newRow("question: A") << true << int(Qt::Key_A) << int(Qt::NoModifier);
}

// Other keys, and the game's keys with Ctrl or Alt, change nothing.
void TestKeyboard::keysThatDoNothing()
{
    QFETCH(bool, onQuestion);
    QFETCH(int, pressKey);
    QFETCH(int, mods);
    open(0);
    MessageBoxes boxes;
    if (onQuestion)
        this->pressKey(Qt::Key_Return);
    QCOMPARE(element("pJogo")->isVisible(), onQuestion);

    this->pressKey(Qt::Key(pressKey), Qt::KeyboardModifiers(mods));
    QCOMPARE(element("pJogo")->isVisible(), onQuestion);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 0);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), SkyBlue);
    QVERIFY(boxes.texts().isEmpty());
}

void TestKeyboard::shiftedDigits_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("chosen"); // the slot chosen, or -1 for none
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    // Shift on the main row gives the digit key's symbol, never the digit.
    QTest::newRow("Shift+1: !") << int(Qt::Key_Exclam) << shift << -1;
    QTest::newRow("Shift+2: \"") << int(Qt::Key_QuoteDbl) << shift << -1;
    QTest::newRow("Shift+2: @") << int(Qt::Key_At) << shift << -1;
    QTest::newRow("Shift+3: #") << int(Qt::Key_NumberSign) << shift << -1;
    QTest::newRow("Shift+4: $") << int(Qt::Key_Dollar) << shift << -1;
    // With Num Lock on, Shift turns the keypad's 1 into End.
    QTest::newRow("Shift+keypad 1: End") << int(Qt::Key_End) << (shift | keypad) << -1;
    // A digit that arrives with Shift still chooses: the keypad's with Num
    // Lock off, and the main row's on layouts whose digits need Shift.
    QTest::newRow("Shift+keypad 1") << int(Qt::Key_1) << (shift | keypad) << 0;
    QTest::newRow("Shift+keypad 4") << int(Qt::Key_4) << (shift | keypad) << 3;
    QTest::newRow("1 that needs Shift") << int(Qt::Key_1) << shift << 0;
}

// What Shift with a digit key does on a question: only a key that is a digit
// chooses a flag.
void TestKeyboard::shiftedDigits()
{
    QFETCH(int, pressKey);
    QFETCH(int, mods);
    QFETCH(int, chosen);
    open(0);
    MessageBoxes boxes;
    this->pressKey(Qt::Key_Return);
    QVERIFY(element("pJogo")->isVisible());

    this->pressKey(Qt::Key(pressKey), Qt::KeyboardModifiers(mods));
    QCOMPARE(m_window->game().counters().RespostasSessao(), chosen >= 0 ? 1 : 0);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), s == chosen ? Yellow : SkyBlue);
    QVERIFY(element("pJogo")->isVisible());
    QVERIFY(boxes.texts().isEmpty());
}

// While the banner is up, digits and confirming keys are dropped as clicks
// are: nothing counted, nothing confirmed, the next question as usual.
void TestKeyboard::keysDroppedDuringThePause()
{
    open(300);
    MessageBoxes boxes;
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_1);
    pressKey(Qt::Key_Return);
    QCOMPARE(m_window->state(), TfrmP::State::Paused);

    pressKey(Qt::Key_2);
    pressKey(Qt::Key_4, Qt::KeypadModifier);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), s == 0 ? Yellow : SkyBlue);

    QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    QCOMPARE(m_window->game().Pergunta(), 1);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), SkyBlue);
    QVERIFY(boxes.texts().isEmpty());
}

// Tab, Shift+Tab and the arrow keys move the focus between the flags and
// count nothing; Space chooses the focused flag; a click chooses without
// taking the focus.
void TestKeyboard::focusMovesWithoutAnswering()
{
    open(0);
    pressKey(Qt::Key_Return);
    const auto focused = [this] { return QApplication::focusWidget(); };
    const auto flag = [this](int n) { return element(qPrintable(QStringLiteral("Image%1").arg(n))); };
    QCOMPARE(focused(), flag(1));
    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Tab, 4},
                                             {Qt::Key_Right, 1}, {Qt::Key_Left, 4}, {Qt::Key_Up, 3},
                                             {Qt::Key_Backtab, 2}, {Qt::Key_Left, 1}};
    for (const auto &[key, to] : moves) {
        pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(focused(), flag(to));
    }
    QCOMPARE(m_window->game().counters().RespostasSessao(), 0);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), SkyBlue);

    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Space);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(flagFrame(s), s == 1 ? Yellow : SkyBlue);

    QTest::mouseClick(flag(4), Qt::LeftButton);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 2);
    QCOMPARE(flagFrame(3), Yellow);
    QCOMPARE(focused(), flag(2));
}

// Tab goes on from the flags to the tool bar, where Return and Space press
// the button with the focus.
void TestKeyboard::toolBarByKeys()
{
    open(0);
    QCOMPARE(QApplication::focusWidget(), element("btJogar"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), element("btCheck"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), element("btSair"));
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Space);
    QVERIFY(element("pJogo")->isVisible());

    for (int n = 1; n < 4; ++n)
        pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), element("Image4"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), element("btParar"));
    pressKey(Qt::Key_Return);
    QVERIFY(element("pDisplay")->isVisible());
    QCOMPARE(m_window->game().counters().RespostasSessao(), 0);
    QCOMPARE(QApplication::focusWidget(), element("btJogar"));
}

void TestKeyboard::sendTwo(QEvent::Type type, quint64 time)
{
    QKeyEvent key(type, Qt::Key_2, Qt::NoModifier, 0, 0, 0, QStringLiteral("2"));
    key.setTimestamp(time);
    QApplication::sendEvent(m_window, &key);
}

// A digit held down repeats; the player pressed it once, so it counts once.
void TestKeyboard::heldKeyCountsOnce()
{
    open(0);
    pressKey(Qt::Key_Return);
    for (const bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), repeated);
        QApplication::sendEvent(m_window, &press);
    }
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    QCOMPARE(flagFrame(1), Yellow);
}

// X sends a held key as release/press pairs with one timestamp, which Qt
// does not always mark as repeats: those count once, a later press again.
void TestKeyboard::heldKeyPairsCountOnce()
{
    open(0);
    pressKey(Qt::Key_Return);
    sendTwo(QEvent::KeyPress, 1000);
    for (quint64 t = 1500; t < 3000; t += 33) {
        sendTwo(QEvent::KeyRelease, t);
        sendTwo(QEvent::KeyPress, t);
    }
    sendTwo(QEvent::KeyRelease, 3000);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);

    sendTwo(QEvent::KeyPress, 3120); // pressed again
    sendTwo(QEvent::KeyRelease, 3200);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 2);
}

// A key held through the banner's pause: the release that comes during the
// pause pairs with the press that comes after it, on the next question.
void TestKeyboard::heldKeyThroughThePauseCountsOnce()
{
    open(100);
    pressKey(Qt::Key_Return);
    sendTwo(QEvent::KeyPress, 1000);
    pressKey(Qt::Key_Return);
    QCOMPARE(m_window->state(), TfrmP::State::Paused);
    sendTwo(QEvent::KeyRelease, 1500);
    QTRY_COMPARE(m_window->state(), TfrmP::State::Normal);
    QCOMPARE(m_window->game().Pergunta(), 1);
    sendTwo(QEvent::KeyPress, 1500);
    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
