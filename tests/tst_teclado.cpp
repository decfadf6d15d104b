// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caixas.h"
#include "janelateste.h"
#include "catalogue/flagimagelist.h"
#include "ui/fontes.h"
#include "ui/moldura.h"
#include "ui/ubandeira.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QColor Ceu(166, 202, 240);
const QColor Amarelo(255, 255, 0);

// The digit keys of the main row and of the keypad.
constexpr Qt::Key Digitos[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

} // namespace

// The game played with the keyboard alone: keys go to the window as the
// window system delivers them, with nothing in it holding the focus.
class TestTeclado : public QObject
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
    void keysDroppedDuringThePause();
    void heldKeyCountsOnce();

private:
    void abrir(int pausaMs);
    void tecla(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    QColor moldura(int s) const;
    QWidget *elemento(const char *nome) const { return m_janela->findChild<QWidget *>(QLatin1String(nome)); }
    QString texto(const char *nome) const { return m_janela->findChild<QLabel *>(QLatin1String(nome))->text(); }

    std::unique_ptr<Catalogue::FlagImageList> m_img2;
    std::unique_ptr<Bancada> m_bancada;
    std::unique_ptr<TfrmP> m_janela;
};

void TestTeclado::initTestCase()
{
    Ui::carregarFontes();
    m_img2 = std::make_unique<Catalogue::FlagImageList>(qApp->devicePixelRatio());
}

void TestTeclado::init()
{
    m_bancada = std::make_unique<Bancada>();
    QVERIFY(m_bancada->pasta.valida());
}

void TestTeclado::cleanup()
{
    m_janela.reset();
    m_bancada.reset();
}

void TestTeclado::abrir(int pausaMs)
{
    m_janela = m_bancada->abrir(*m_img2, [] { return std::mt19937(7); }, pausaMs);
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

void TestTeclado::tecla(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(m_janela->windowHandle(), key, mods);
}

QColor TestTeclado::moldura(int s) const
{
    return m_janela->findChild<Moldura *>(QStringLiteral("Shape%1").arg(s + 1))->cor();
}

// Return starts the game; each question gets a digit (main row and keypad in
// turn, right and wrong in turn) and a confirming key (Return, Enter, Space in
// turn); the twentieth ends the game as the mouse would.
void TestTeclado::playsAWholeGameByKeys()
{
    abrir(0);
    Caixas caixas;
    tecla(Qt::Key_Return);
    QVERIFY(elemento("pJogo")->isVisible());

    const Qt::Key confirmam[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (int q = 0; q < 20; ++q) {
        QCOMPARE(m_janela->jogo().Pergunta(), q);
        const bool certa = q % 2 == 0;
        const int certo = m_janela->jogo().PosicaoCerta();
        const int slot = certa ? certo : (certo + 1) % 4;
        tecla(Digitos[slot], q % 4 < 2 ? Qt::NoModifier : Qt::KeypadModifier);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(moldura(s), s == slot ? Amarelo : Ceu);
        QCOMPARE(m_janela->jogo().placar().RespostasSessao(), q + 1);

        tecla(confirmam[q % 3], q % 3 == 1 ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(texto("tRespostaF"), certa ? QStringLiteral("Resposta Certa") : QStringLiteral("Resposta Errada"));
        QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    }

    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(texto("SB1"), QStringLiteral("Jogo: 10 / 20"));
    QVERIFY(elemento("pDisplay")->isVisible());
    QVERIFY(elemento("btJogar")->isVisible());
    QCOMPARE(QApplication::focusWidget(), nullptr); // nothing took the focus on the way
}

void TestTeclado::okKeyWithoutAnswerAsksForOne()
{
    abrir(0);
    Caixas caixas;
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Space);
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Tens de escolher uma resposta")});
    QCOMPARE(m_janela->jogo().Pergunta(), 0);
    QCOMPARE(texto("SB1"), QStringLiteral("Jogo: 0 / 0"));
}

void TestTeclado::keysThatDoNothing_data()
{
    QTest::addColumn<bool>("naPergunta"); // on a question, or on the title screen
    QTest::addColumn<int>("tecla");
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
void TestTeclado::keysThatDoNothing()
{
    QFETCH(bool, naPergunta);
    QFETCH(int, tecla);
    QFETCH(int, mods);
    abrir(0);
    Caixas caixas;
    if (naPergunta)
        this->tecla(Qt::Key_Return);
    QCOMPARE(elemento("pJogo")->isVisible(), naPergunta);

    this->tecla(Qt::Key(tecla), Qt::KeyboardModifiers(mods));
    QCOMPARE(elemento("pJogo")->isVisible(), naPergunta);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 0);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(moldura(s), Ceu);
    QVERIFY(caixas.textos().isEmpty());
}

// While the banner is up, digits and confirming keys are dropped as clicks
// are: nothing counted, nothing confirmed, the next question as usual.
void TestTeclado::keysDroppedDuringThePause()
{
    abrir(300);
    Caixas caixas;
    tecla(Qt::Key_Return);
    tecla(Qt::Key_1);
    tecla(Qt::Key_Return);
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Pausa);

    tecla(Qt::Key_2);
    tecla(Qt::Key_4, Qt::KeypadModifier);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Space);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(moldura(s), s == 0 ? Amarelo : Ceu);

    QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    QCOMPARE(m_janela->jogo().Pergunta(), 1);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(moldura(s), Ceu);
    QVERIFY(caixas.textos().isEmpty());
}

// A digit held down repeats; the player pressed it once, so it counts once.
void TestTeclado::heldKeyCountsOnce()
{
    abrir(0);
    tecla(Qt::Key_Return);
    for (const bool repetida : {false, true, true, true}) {
        QKeyEvent premida(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), repetida);
        QApplication::sendEvent(m_janela.get(), &premida);
    }
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    QCOMPARE(moldura(1), Amarelo);
}

QTEST_MAIN(TestTeclado)
#include "tst_teclado.moc"
