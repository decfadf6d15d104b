// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/jogo.h"

#include <QTest>

#include <stdexcept>

using Quiz::Jogo;
using Resposta = Quiz::Jogo::Resposta;
using Seguinte = Quiz::Jogo::Seguinte;

namespace {

// A game dealt from fixed seeds (1, 2, 3... one per deal), on its title screen.
struct JogoDeTeste
{
    unsigned semente = 0;
    Jogo jogo{[this] { return std::mt19937(++semente); }};

    JogoDeTeste() { jogo.Reiniciar(); }

    // A slot holding the right flag of the open question, or a wrong one.
    int slot(bool certo) const
    {
        return certo ? jogo.PosicaoCerta() : (jogo.PosicaoCerta() + 1) % 4;
    }
};

} // namespace

class TestJogo : public QObject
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

void TestJogo::twentyConfirmedAnswersEndTheGame()
{
    JogoDeTeste t;
    const auto primeiroBaralho = t.jogo.baralho().Ordem();
    for (int q = 0; q < Jogo::PerguntasPorJogo; ++q) {
        QCOMPARE(t.jogo.Pergunta(), q);
        const Quiz::Questao questao = t.jogo.mostrarPergunta();
        QCOMPARE(questao.posicaoCerta, t.jogo.PosicaoCerta());
        QCOMPARE(questao.opcoes[std::size_t(questao.posicaoCerta)], t.jogo.baralho().Ordem()[std::size_t(q)]);
        const bool certa = q % 3 != 0;
        QVERIFY(t.jogo.escolher(t.slot(certa)));
        QCOMPARE(t.jogo.confirmar(), certa ? Resposta::Certa : Resposta::Errada);
        QVERIFY(!t.jogo.terminou());
        const Seguinte seguinte = t.jogo.avancar();
        QCOMPARE(seguinte, q < 19 ? Seguinte::Pergunta : Seguinte::FimDoJogo);
    }
    QVERIFY(t.jogo.terminou());
    QCOMPARE(t.jogo.placar().RespostasSessao(), 20);
    QCOMPARE(t.jogo.placar().CertasSessao(), 13);
    // Over means over: no twenty-first question, no more answers.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, t.jogo.mostrarPergunta());
    QVERIFY(!t.jogo.escolher(0));
    QCOMPARE(t.jogo.confirmar(), Resposta::SemResposta);
    QCOMPARE(t.jogo.placar().RespostasSessao(), 20);

    t.jogo.Reiniciar();
    QVERIFY(!t.jogo.terminou());
    QCOMPARE(t.jogo.Pergunta(), 0);
    QVERIFY(t.jogo.baralho().Ordem() != primeiroBaralho);
    t.jogo.mostrarPergunta();
    QVERIFY(!t.jogo.Respondeu());
}

void TestJogo::confirmWithoutChoiceChangesNothing()
{
    JogoDeTeste t;
    QCOMPARE(t.jogo.confirmar(), Resposta::SemResposta); // on the title screen
    t.jogo.mostrarPergunta();
    const int certo = t.jogo.PosicaoCerta();
    QCOMPARE(t.jogo.confirmar(), Resposta::SemResposta);
    QCOMPARE(t.jogo.avancar(), Seguinte::Pergunta);
    QCOMPARE(t.jogo.Pergunta(), 0);
    QCOMPARE(t.jogo.PosicaoCerta(), certo);
    QCOMPARE(t.jogo.placar().RespostasSessao(), 0);
    // The question is still open and takes an answer as usual.
    QVERIFY(t.jogo.escolher(t.slot(true)));
    QCOMPARE(t.jogo.confirmar(), Resposta::Certa);
}

void TestJogo::clicksBeforeConfirm_data()
{
    QTest::addColumn<QString>("cliques"); // R = the right flag, W = a wrong one
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<int>("certas");
    QTest::newRow("right then wrong") << "RW" << Resposta::Errada << 1;
    QTest::newRow("wrong then right") << "WR" << Resposta::Certa << 1;
    QTest::newRow("right twice") << "RR" << Resposta::Certa << 2;
    QTest::newRow("wrong twice") << "WW" << Resposta::Errada << 0;
}

// Every click counts at once; confirming judges the last one.
void TestJogo::clicksBeforeConfirm()
{
    QFETCH(QString, cliques);
    QFETCH(Resposta, resposta);
    QFETCH(int, certas);
    JogoDeTeste t;
    t.jogo.placar().definirTotais(10, 7);
    t.jogo.mostrarPergunta();
    for (QChar c : cliques)
        QVERIFY(t.jogo.escolher(t.slot(c == u'R')));
    QCOMPARE(t.jogo.placar().RespostasSessao(), cliques.size());
    QCOMPARE(t.jogo.placar().CertasSessao(), certas);
    QCOMPARE(t.jogo.placar().RespostasTotal(), 10 + cliques.size());
    QCOMPARE(t.jogo.placar().CertasTotal(), 7 + certas);
    QCOMPARE(t.jogo.confirmar(), resposta);
}

// Between OK and the next question (the feedback), clicks are not answers.
void TestJogo::noChoiceOnceConfirmed()
{
    JogoDeTeste t;
    t.jogo.mostrarPergunta();
    QVERIFY(t.jogo.escolher(t.slot(true)));
    QCOMPARE(t.jogo.confirmar(), Resposta::Certa);
    QVERIFY(!t.jogo.escolher(t.slot(false)));
    QCOMPARE(t.jogo.confirmar(), Resposta::SemResposta);
    QVERIFY(t.jogo.Acertou());
    QCOMPARE(t.jogo.placar().RespostasSessao(), 1);
    QCOMPARE(t.jogo.avancar(), Seguinte::Pergunta);
    QCOMPARE(t.jogo.Pergunta(), 1);
    QCOMPARE(t.jogo.avancar(), Seguinte::Pergunta); // once per answer
    QCOMPARE(t.jogo.Pergunta(), 1);
    QVERIFY(!t.jogo.escolher(0)); // not before the next question is shown
}

void TestJogo::stopMidQuestionKeepsCountedClick()
{
    JogoDeTeste t;
    t.jogo.mostrarPergunta();
    t.jogo.escolher(t.slot(true));
    t.jogo.confirmar();
    t.jogo.avancar();
    t.jogo.mostrarPergunta();
    t.jogo.escolher(t.slot(true)); // clicked, never confirmed
    const auto baralho = t.jogo.baralho().Ordem();

    t.jogo.Reiniciar();
    QCOMPARE(t.jogo.Pergunta(), 0);
    QVERIFY(t.jogo.baralho().Ordem() != baralho);
    QCOMPARE(t.jogo.placar().RespostasSessao(), 2);
    QCOMPARE(t.jogo.placar().CertasSessao(), 2);
    QCOMPARE(t.jogo.confirmar(), Resposta::SemResposta); // the dropped question is gone
    t.jogo.mostrarPergunta();
    QVERIFY(!t.jogo.Respondeu());
}

void TestJogo::slotOutsideTheFourIsRefused()
{
    JogoDeTeste t;
    t.jogo.mostrarPergunta();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.jogo.escolher(4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.jogo.escolher(-1));
    QCOMPARE(t.jogo.placar().RespostasSessao(), 0);
    QVERIFY(!t.jogo.Respondeu());
}

QTEST_GUILESS_MAIN(TestJogo)
#include "tst_jogo.moc"
