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
// window system delivers them, with nothing in it holding the focus.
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

private:
    void open(int pauseMs);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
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
    QTest::keyClick(m_window->windowHandle(), key, mods);
}

// Return starts the game; each question gets a digit (main row and keypad in
// turn, right and wrong in turn) and a confirming key (Return, Enter, Space in
// turn); the twentieth ends the game as the mouse would.
void TestKeyboard::playsAWholeGameByKeys()
{
    open(0);
    MessageBoxes boxes;
    pressKey(Qt::Key_Return);
    QVERIFY(element("pJogo")->isVisible());

    const Qt::Key confirmKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (int q = 0; q < 20; ++q) {
        QCOMPARE(m_window->game().Pergunta(), q);
        const bool right = q % 2 == 0;
        const int asked = m_bench->askedSlot();
        QVERIFY(asked >= 0);
        const int slot = right ? asked : wrongSlot(asked);
        pressKey(Digits[slot], q % 4 < 2 ? Qt::NoModifier : Qt::KeypadModifier);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(flagFrame(s), s == slot ? Yellow : SkyBlue);
        QCOMPARE(m_window->game().counters().RespostasSessao(), q + 1);

        pressKey(confirmKeys[q % 3], q % 3 == 1 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(text("tRespostaF"), right ? QStringLiteral("Resposta Certa") : QStringLiteral("Resposta Errada"));
        QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    }

    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(text("SB1"), QStringLiteral("Jogo: 10 / 20"));
    QVERIFY(element("pDisplay")->isVisible());
    QVERIFY(element("btJogar")->isVisible());
    QCOMPARE(QApplication::focusWidget(), nullptr); // nothing took the focus on the way
}

void TestKeyboard::okKeyWithoutAnswerAsksForOne()
{
    open(0);
    MessageBoxes boxes;
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Space);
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
