// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/game.h"

#include <QTest>

#include <stdexcept>

using Quiz::Game;
using Answer = Quiz::Game::Answer;
using Next = Quiz::Game::Next;

namespace {

// A game dealt from fixed seeds (1, 2, 3... one per deal), on its title screen.
struct SeededGame
{
    unsigned seed = 0;
    Game game{[this] { return std::mt19937(++seed); }};

    SeededGame() { game.Reiniciar(); }

    // A slot holding the right flag of the open question, or a wrong one.
    int slot(bool isRight) const
    {
        return isRight ? game.PosicaoCerta() : (game.PosicaoCerta() + 1) % 4;
    }
};

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twentyConfirmedAnswersEndTheGame();
    void confirmWithoutChoiceChangesNothing();
    void clicksBeforeConfirm_data();
    void clicksBeforeConfirm();
    void noChoiceOnceConfirmed();
    void stopMidQuestionKeepsCountedClick();
    void slotOutsideTheFourIsRefused();
};

void TestGame::twentyConfirmedAnswersEndTheGame()
{
    SeededGame t;
    const auto firstDeck = t.game.deck().Ordem();
    for (int q = 0; q < Game::QuestionsPerGame; ++q) {
        QCOMPARE(t.game.Pergunta(), q);
        const Quiz::Question question = t.game.showQuestion();
        QCOMPARE(question.rightSlot, t.game.PosicaoCerta());
        QCOMPARE(question.options[std::size_t(question.rightSlot)], t.game.deck().Ordem()[std::size_t(q)]);
        const bool right = q % 3 != 0;
        QVERIFY(t.game.choose(t.slot(right)));
        QCOMPARE(t.game.confirm(), right ? Answer::Right : Answer::Wrong);
        QCOMPARE(t.game.confirmed(), q + 1);
        QVERIFY(!t.game.isOver());
        const Next next = t.game.advance();
        QCOMPARE(next, q < 19 ? Next::Question : Next::GameOver);
    }
    QVERIFY(t.game.isOver());
    QCOMPARE(t.game.counters().RespostasSessao(), 20);
    QCOMPARE(t.game.counters().CertasSessao(), 13);
    QCOMPARE(t.game.score(), 13); // this game's score, out of 20
    // Over means over: no twenty-first question, no more answers.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, t.game.showQuestion());
    QVERIFY(!t.game.choose(0));
    QCOMPARE(t.game.confirm(), Answer::NoAnswer);
    QCOMPARE(t.game.counters().RespostasSessao(), 20);

    t.game.Reiniciar();
    QVERIFY(!t.game.isOver());
    QCOMPARE(t.game.Pergunta(), 0);
    QCOMPARE(t.game.score(), 0);
    QCOMPARE(t.game.confirmed(), 0);
    QVERIFY(t.game.deck().Ordem() != firstDeck);
    t.game.showQuestion();
    QVERIFY(!t.game.Respondeu());
}

void TestGame::confirmWithoutChoiceChangesNothing()
{
    SeededGame t;
    QCOMPARE(t.game.confirm(), Answer::NoAnswer); // on the title screen
    t.game.showQuestion();
    const int isRight = t.game.PosicaoCerta();
    QCOMPARE(t.game.confirm(), Answer::NoAnswer);
    QCOMPARE(t.game.advance(), Next::Question);
    QCOMPARE(t.game.Pergunta(), 0);
    QCOMPARE(t.game.PosicaoCerta(), isRight);
    QCOMPARE(t.game.counters().RespostasSessao(), 0);
    // The question is still open and takes an answer as usual.
    QVERIFY(t.game.choose(t.slot(true)));
    QCOMPARE(t.game.confirm(), Answer::Right);
}

void TestGame::clicksBeforeConfirm_data()
{
    QTest::addColumn<QString>("clicks"); // R = the right flag, W = a wrong one
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("rightAnswers");
    QTest::newRow("right then wrong") << "RW" << Answer::Wrong << 1;
    QTest::newRow("wrong then right") << "WR" << Answer::Right << 1;
    QTest::newRow("right twice") << "RR" << Answer::Right << 2;
    QTest::newRow("wrong twice") << "WW" << Answer::Wrong << 0;
}

// Every click counts at once; confirming judges the last one.
void TestGame::clicksBeforeConfirm()
{
    QFETCH(QString, clicks);
    QFETCH(Answer, answer);
    QFETCH(int, rightAnswers);
    SeededGame t;
    t.game.counters().setTotals(10, 7);
    t.game.showQuestion();
    for (QChar c : clicks)
        QVERIFY(t.game.choose(t.slot(c == u'R')));
    QCOMPARE(t.game.counters().RespostasSessao(), clicks.size());
    QCOMPARE(t.game.counters().CertasSessao(), rightAnswers);
    QCOMPARE(t.game.counters().RespostasTotal(), 10 + clicks.size());
    QCOMPARE(t.game.counters().CertasTotal(), 7 + rightAnswers);
    QCOMPARE(t.game.confirm(), answer);
    // The game's score counts the confirmed answer, not the clicks.
    QCOMPARE(t.game.score(), answer == Answer::Right ? 1 : 0);
}

// Between OK and the next question (the feedback), clicks are not answers.
void TestGame::noChoiceOnceConfirmed()
{
    SeededGame t;
    t.game.showQuestion();
    QVERIFY(t.game.choose(t.slot(true)));
    QCOMPARE(t.game.confirm(), Answer::Right);
    QVERIFY(!t.game.choose(t.slot(false)));
    QCOMPARE(t.game.confirm(), Answer::NoAnswer);
    QVERIFY(t.game.Acertou());
    QCOMPARE(t.game.counters().RespostasSessao(), 1);
    QCOMPARE(t.game.advance(), Next::Question);
    QCOMPARE(t.game.Pergunta(), 1);
    QCOMPARE(t.game.advance(), Next::Question); // once per answer
    QCOMPARE(t.game.Pergunta(), 1);
    QVERIFY(!t.game.choose(0)); // not before the next question is shown
}

void TestGame::stopMidQuestionKeepsCountedClick()
{
    SeededGame t;
    t.game.showQuestion();
    t.game.choose(t.slot(true));
    t.game.confirm();
    t.game.advance();
    t.game.showQuestion();
    t.game.choose(t.slot(true)); // clicked, never confirmed
    const auto deck = t.game.deck().Ordem();

    t.game.Reiniciar();
    QCOMPARE(t.game.Pergunta(), 0);
    QVERIFY(t.game.deck().Ordem() != deck);
    QCOMPARE(t.game.counters().RespostasSessao(), 2);
    QCOMPARE(t.game.counters().CertasSessao(), 2);
    QCOMPARE(t.game.confirm(), Answer::NoAnswer); // the dropped question is gone
    t.game.showQuestion();
    QVERIFY(!t.game.Respondeu());
}

void TestGame::slotOutsideTheFourIsRefused()
{
    SeededGame t;
    t.game.showQuestion();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.game.choose(4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.game.choose(-1));
    QCOMPARE(t.game.counters().RespostasSessao(), 0);
    QVERIFY(!t.game.Respondeu());
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
