// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aplicacaoteste.h"
#include "caixas.h"
#include "escritas.h"
#include "janelateste.h"
#include "catalogue/flagimagelist.h"
#include "catalogue/paises.h"
#include "score/totaisstore.h"
#include "ui/fontes.h"
#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/ubandeira.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <set>

namespace {

const QColor Ceu(166, 202, 240);
const QColor Amarelo(255, 255, 0);
const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);

void clicar(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// What the banner looked like while it was up.
struct Faixa
{
    bool visivel = false;
    QString texto;
    QColor cor;
};

} // namespace

class TestJanelaPrincipal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTitleScreen();
    void playsAWholeGame();
    void theAskedFlagOnScreenIsTheRightOne();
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
    std::unique_ptr<TfrmP> abrir(int pausaMs = 0);
    QString ficheiro() const;
    void guardar(const QString &respostas, const QString &certas);
    QPair<QString, QString> guardado() const;
    template<typename T> T *elemento(const char *nome) const
    {
        return m_janela->findChild<T *>(QLatin1String(nome));
    }
    QString painel(int i) const { return elemento<QLabel>(qPrintable(QStringLiteral("SB%1").arg(i)))->text(); }
    Faixa confirmar();
    void esperarFimDaPausa();
    int responder(bool certa);
    int slotNoEcra();

    std::unique_ptr<Catalogue::FlagImageList> m_img2;
    std::unique_ptr<Bancada> m_bancada;
    std::unique_ptr<TfrmP> m_janela;
    unsigned m_semente = 0;
};

void TestJanelaPrincipal::initTestCase()
{
    Ui::carregarFontes();
    m_img2 = std::make_unique<Catalogue::FlagImageList>(qApp->devicePixelRatio());
}

void TestJanelaPrincipal::init()
{
    m_bancada = std::make_unique<Bancada>();
    QVERIFY(m_bancada->pasta.valida());
}

void TestJanelaPrincipal::cleanup()
{
    m_janela.reset();
    m_bancada.reset();
}

std::unique_ptr<TfrmP> TestJanelaPrincipal::abrir(int pausaMs)
{
    return m_bancada->abrir(*m_img2, [this] { return std::mt19937(++m_semente); }, pausaMs);
}

QString TestJanelaPrincipal::ficheiro() const
{
    return m_bancada->pasta.ficheiro();
}

void TestJanelaPrincipal::guardar(const QString &respostas, const QString &certas)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorbel"),
                QStringLiteral("Quorbel Bandeiras"));
    s.setValue(QStringLiteral("TotalRespostas"), respostas);
    s.setValue(QStringLiteral("TotalRespostasCertas"), certas);
}

QPair<QString, QString> TestJanelaPrincipal::guardado() const
{
    QSettings s(ficheiro(), QSettings::IniFormat);
    return {s.value(QStringLiteral("TotalRespostas")).toString(),
            s.value(QStringLiteral("TotalRespostasCertas")).toString()};
}

// Presses OK, notes what the banner showed, and lets the pause run out.
Faixa TestJanelaPrincipal::confirmar()
{
    clicar(elemento<QToolButton>("ntOK"));
    auto *banner = elemento<QLabel>("tRespostaF");
    const Faixa faixa{banner->isVisible(), banner->text(), banner->palette().color(QPalette::Window)};
    esperarFimDaPausa();
    return faixa;
}

void TestJanelaPrincipal::esperarFimDaPausa()
{
    QTRY_VERIFY(m_janela->estado() != TfrmP::Estado::Pausa);
}

// Clicks the right flag or a wrong one, and returns the slot clicked.
int TestJanelaPrincipal::responder(bool certa)
{
    const int certo = m_janela->jogo().PosicaoCerta();
    const int slot = certa ? certo : (certo + 1) % 4;
    clicar(elemento<Imagem>(qPrintable(QStringLiteral("Image%1").arg(slot + 1))));
    return slot;
}

void TestJanelaPrincipal::startsOnTitleScreen()
{
    m_janela = abrir();
    QCOMPARE(guardado(), qMakePair(QStringLiteral("0"), QStringLiteral("0")));

    QVERIFY(elemento<QWidget>("pDisplay")->isVisible());
    QVERIFY(!elemento<QWidget>("pJogo")->isVisible());
    QVERIFY(elemento<QWidget>("btJogar")->isVisible());
    QVERIFY(elemento<QWidget>("btCheck")->isVisible());
    QVERIFY(!elemento<QWidget>("btParar")->isVisible());
    QVERIFY(!painel(0).isEmpty());
    QVERIFY(painel(1).isEmpty());
    QVERIFY(painel(2).isEmpty());

    QCOMPARE(m_janela->size(), QSize(633, 364));
    QCOMPARE(m_janela->minimumSize(), m_janela->maximumSize());
    QVERIFY(!(m_janela->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_janela->windowTitle(), QStringLiteral("Quorbel Bandeiras"));

    // The longest country name fits the question label on one line.
    auto *lbPais = elemento<QLabel>("lbPais");
    QVERIFY(QFontMetrics(lbPais->font()).horizontalAdvance(QStringLiteral("República Democrática do Congo"))
            <= lbPais->width());
}

// Twenty questions, alternately right and wrong, then the end of the game.
void TestJanelaPrincipal::playsAWholeGame()
{
    guardar(QStringLiteral("10"), QStringLiteral("7"));
    m_janela = abrir();
    Caixas caixas;
    const std::vector<std::int32_t> primeiroBaralho = m_janela->jogo().baralho().Ordem();

    clicar(elemento<QToolButton>("btJogar"));
    std::set<QString> perguntados;
    for (int q = 0; q < 20; ++q) {
        QCOMPARE(m_janela->jogo().Pergunta(), q);
        QVERIFY(elemento<QWidget>("pJogo")->isVisible());
        QVERIFY(!elemento<QWidget>("btJogar")->isVisible());
        QVERIFY(!elemento<QWidget>("btCheck")->isVisible());
        QVERIFY(elemento<QWidget>("btParar")->isVisible());
        QVERIFY(!elemento<QWidget>("tRespostaF")->isVisible());

        const QString pais = elemento<QLabel>("lbPais")->text();
        QVERIFY2(perguntados.insert(pais).second, qPrintable(pais));
        QList<QImage> bandeiras;
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(elemento<Moldura>(qPrintable(QStringLiteral("Shape%1").arg(s)))->cor(), Ceu);
            const QImage &img = elemento<Imagem>(qPrintable(QStringLiteral("Image%1").arg(s)))->imagem();
            QCOMPARE(img.deviceIndependentSize().toSize(), QSize(120, 80));
            for (const QImage &outra : bandeiras)
                QVERIFY(img != outra); // four different pictures, not just four copies
            bandeiras << img;
        }

        const bool certa = q % 2 == 0;
        const int escolhido = responder(certa);
        QCOMPARE(elemento<Moldura>(qPrintable(QStringLiteral("Shape%1").arg(escolhido + 1)))->cor(), Amarelo);

        const Faixa faixa = confirmar();
        QVERIFY(faixa.visivel);
        QCOMPARE(faixa.texto, certa ? QStringLiteral("Resposta Certa") : QStringLiteral("Resposta Errada"));
        QCOMPARE(faixa.cor, certa ? Verde : Vermelho);
        const int respostas = q + 1, certas = q / 2 + 1;
        QCOMPARE(painel(1), QStringLiteral("Jogo: %1 / %2").arg(certas).arg(respostas));
        QCOMPARE(painel(2), QStringLiteral("Total: %1 / %2").arg(7 + certas).arg(10 + respostas));
    }

    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(caixas.vistas().constFirst().titulo, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(m_janela->jogo().Pergunta(), 0);
    QVERIFY(elemento<QWidget>("pDisplay")->isVisible());
    QVERIFY(!elemento<QWidget>("pJogo")->isVisible());
    QVERIFY(elemento<QWidget>("btJogar")->isVisible());
    QVERIFY(!elemento<QWidget>("btParar")->isVisible());
    QVERIFY(m_janela->jogo().baralho().Ordem() != primeiroBaralho);

    // A new game goes on counting this run's answers.
    clicar(elemento<QToolButton>("btJogar"));
    responder(true);
    confirmar();
    QCOMPARE(painel(1), QStringLiteral("Jogo: 11 / 21"));
}

void TestJanelaPrincipal::clicksBeforeOk_data()
{
    QTest::addColumn<QString>("cliques"); // R = right flag, W = a wrong one
    QTest::addColumn<QString>("jogo");
    QTest::addColumn<QString>("faixa");
    QTest::newRow("wrong then right") << "WR" << "Jogo: 1 / 2" << "Resposta Certa";
    QTest::newRow("right then wrong") << "RW" << "Jogo: 1 / 2" << "Resposta Errada";
    QTest::newRow("right twice") << "RR" << "Jogo: 2 / 2" << "Resposta Certa";
}

// Every click counts; the banner and the yellow frame follow the last one.
void TestJanelaPrincipal::clicksBeforeOk()
{
    QFETCH(QString, cliques);
    QFETCH(QString, jogo);
    QFETCH(QString, faixa);
    m_janela = abrir();
    clicar(elemento<QToolButton>("btJogar"));
    int ultimo = -1;
    for (QChar c : cliques) {
        ultimo = responder(c == QLatin1Char('R'));
    }
    for (int s = 0; s < 4; ++s)
        QCOMPARE(elemento<Moldura>(qPrintable(QStringLiteral("Shape%1").arg(s + 1)))->cor(),
                 s == ultimo ? Amarelo : Ceu);
    QCOMPARE(confirmar().texto, faixa);
    QCOMPARE(painel(1), jogo);
    QCOMPARE(m_janela->jogo().Pergunta(), 1);
}

void TestJanelaPrincipal::okWithoutAnswer()
{
    guardar(QStringLiteral("10"), QStringLiteral("7"));
    m_janela = abrir();
    Caixas caixas;
    clicar(elemento<QToolButton>("btJogar"));
    const QString pais = elemento<QLabel>("lbPais")->text();
    clicar(elemento<QToolButton>("ntOK"));

    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Tens de escolher uma resposta")});
    QCOMPARE(caixas.vistas().constFirst().botoes.size(), 1);
    QCOMPARE(painel(1), QStringLiteral("Jogo: 0 / 0"));
    QCOMPARE(painel(2), QStringLiteral("Total: 7 / 10"));
    QCOMPARE(m_janela->jogo().Pergunta(), 0);
    QCOMPARE(elemento<QLabel>("lbPais")->text(), pais);
    QVERIFY(elemento<QWidget>("pJogo")->isVisible());
}

// Stop drops the game, not the answers already clicked.
void TestJanelaPrincipal::stopKeepsCountedAnswers()
{
    m_janela = abrir();
    Caixas caixas;
    clicar(elemento<QToolButton>("btJogar"));
    responder(true);
    confirmar();
    responder(false); // clicked, never confirmed
    const auto baralho = m_janela->jogo().baralho().Ordem();
    clicar(elemento<QToolButton>("btParar"));

    QVERIFY(caixas.textos().isEmpty());
    QCOMPARE(m_janela->jogo().Pergunta(), 0);
    QVERIFY(elemento<QWidget>("pDisplay")->isVisible());
    QVERIFY(!elemento<QWidget>("btParar")->isVisible());
    QVERIFY(m_janela->jogo().baralho().Ordem() != baralho);
    QCOMPARE(painel(1), QStringLiteral("Jogo: 1 / 1")); // shown only at the next OK

    clicar(elemento<QToolButton>("btJogar"));
    clicar(elemento<QToolButton>("ntOK"));
    QCOMPARE(painel(1), QStringLiteral("Jogo: 1 / 2"));
}

void TestJanelaPrincipal::waysOutSaveOnce_data()
{
    QTest::addColumn<bool>("porSair");
    QTest::newRow("Sair") << true;
    QTest::newRow("close box") << false;
}

void TestJanelaPrincipal::waysOutSaveOnce()
{
    QFETCH(bool, porSair);
    guardar(QStringLiteral("10"), QStringLiteral("7"));
    m_janela = abrir();
    Caixas caixas;
    Escritas escritas(ficheiro());
    QVERIFY(escritas.valido());
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    clicar(elemento<QToolButton>("btJogar"));
    responder(false);

    if (porSair)
        clicar(elemento<QToolButton>("btSair"));
    else
        QVERIFY(m_janela->close());
    QCOMPARE(fim.count(), 1);
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(guardado(), qMakePair(QStringLiteral("11"), QStringLiteral("7")));

    // Once leaving, nothing writes again: not another close request, not the
    // way down. A store that now refuses writes would show an error box if
    // anything tried.
    QVERIFY(QFile::remove(ficheiro()));
    QVERIFY(QDir().mkpath(ficheiro()));
    m_janela->close();
    clicar(elemento<QToolButton>("btSair"));
    m_janela.reset();
    QVERIFY(caixas.textos().isEmpty());
    QCOMPARE(fim.count(), 1);
}

void TestJanelaPrincipal::failedSaveKeepsWindowOpen_data()
{
    waysOutSaveOnce_data();
}

// A store that refuses the write keeps the player in the game; once it can be
// written again, the same way out works.
void TestJanelaPrincipal::failedSaveKeepsWindowOpen()
{
    QFETCH(bool, porSair);
    m_janela = abrir();
    Caixas caixas;
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    clicar(elemento<QToolButton>("btJogar"));
    responder(true);

    QVERIFY(QFile::remove(ficheiro()));
    QVERIFY(QDir().mkpath(ficheiro())); // a folder where the file should be
    const auto sair = [&] {
        if (porSair)
            clicar(elemento<QToolButton>("btSair"));
        else
            m_janela->close();
    };
    sair();
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Failed to set data for 'TotalRespostas'")});
    QCOMPARE(caixas.vistas().constFirst().icone, QMessageBox::Critical);
    QCOMPARE(caixas.vistas().constFirst().titulo, QStringLiteral("Quorbel Bandeiras"));
    QCOMPARE(fim.count(), 0);
    QVERIFY(m_janela->isVisible());
    QVERIFY(elemento<QWidget>("pJogo")->isVisible());
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Normal);

    QVERIFY(QDir(ficheiro()).removeRecursively());
    Escritas escritas(ficheiro());
    sair();
    QCOMPARE(fim.count(), 1);
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(guardado(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
}

// A damaged store is reported once, and the player still gets the title
// screen and a game that works.
void TestJanelaPrincipal::unreadableTotalsStillReachTitleScreen()
{
    guardar(QStringLiteral("abc"), QStringLiteral("7"));
    Caixas caixas;
    m_janela = abrir();
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Invalid data type for 'TotalRespostas'")});
    QCOMPARE(caixas.vistas().constFirst().icone, QMessageBox::Critical);
    QVERIFY(elemento<QWidget>("pDisplay")->isVisible());
    QVERIFY(!elemento<QWidget>("pJogo")->isVisible());
    QVERIFY(!elemento<QWidget>("btParar")->isVisible());

    clicar(elemento<QToolButton>("btJogar"));
    responder(true);
    confirmar();
    QCOMPARE(painel(2), QStringLiteral("Total: 8 / 8"));
}

// Every question, the player finds the asked country's flag among the four
// on the screen by looking at it, and clicks it: always right.
void TestJanelaPrincipal::theAskedFlagOnScreenIsTheRightOne()
{
    m_janela = abrir();
    Caixas caixas;
    QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
    clicar(elemento<QToolButton>("btJogar"));
    for (int q = 1; q <= 20; ++q) {
        const int slot = slotNoEcra();
        QVERIFY(slot >= 0);
        const Faixa faixa = confirmar();
        QCOMPARE(faixa.texto, QStringLiteral("Resposta Certa"));
        QCOMPARE(faixa.cor, Verde);
        QCOMPARE(painel(1), QStringLiteral("Jogo: %1 / %1").arg(q));
    }
    QCOMPARE(caixas.textos(), QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
}

// Looks at the window as painted for the flag of the country lbPais names and
// clicks it where it shows. Returns its slot, or -1 when it is not on screen
// exactly once.
int TestJanelaPrincipal::slotNoEcra()
{
    const QString pais = elemento<QLabel>("lbPais")->text();
    int k = 0;
    while (k < Catalogue::NumeroPaises && Catalogue::nomePais(k) != pais)
        ++k;
    QImage procurada;
    if (!m_img2->GetBitmap(k, procurada))
        return -1;
    procurada = procurada.convertToFormat(QImage::Format_RGB32);
    const QImage ecra = m_janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal escala = ecra.devicePixelRatio();

    int encontrado = -1;
    QRect onde;
    for (int s = 0; s < 4; ++s) {
        auto *imagem = elemento<Imagem>(qPrintable(QStringLiteral("Image%1").arg(s + 1)));
        const QRect r(imagem->mapTo(m_janela.get(), QPoint(0, 0)), imagem->size());
        const QRect px(QPoint(qRound(r.x() * escala), qRound(r.y() * escala)), procurada.size());
        if (ecra.copy(px) != procurada)
            continue;
        if (encontrado >= 0)
            return -1;
        encontrado = s;
        onde = r;
    }
    if (encontrado >= 0)
        QTest::mouseClick(m_janela->windowHandle(), Qt::LeftButton, {}, onde.center());
    return encontrado;
}

// The banner stays a real second; the player's clicks in it are dropped, then
// the next question comes.
void TestJanelaPrincipal::feedbackPauseDropsInputForARealSecond()
{
    m_janela = abrir(TfrmP::PausaPadraoMs);
    Caixas caixas;
    clicar(elemento<QToolButton>("btJogar"));
    const int escolhido = responder(true);

    QElapsedTimer relogio;
    relogio.start();
    clicar(elemento<QToolButton>("ntOK"));
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Pausa);
    QVERIFY(elemento<QWidget>("tRespostaF")->isVisible());
    const QString pais = elemento<QLabel>("lbPais")->text();

    responder(false);
    clicar(elemento<QToolButton>("ntOK"));
    clicar(elemento<QToolButton>("btParar"));
    QTest::keyClick(m_janela.get(), Qt::Key_Space);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    QCOMPARE(elemento<Moldura>(qPrintable(QStringLiteral("Shape%1").arg(escolhido + 1)))->cor(), Amarelo);
    QVERIFY(elemento<QWidget>("pJogo")->isVisible());
    QCOMPARE(elemento<QLabel>("lbPais")->text(), pais);

    QTRY_COMPARE_WITH_TIMEOUT(m_janela->estado(), TfrmP::Estado::Normal, 10000);
    QVERIFY(relogio.elapsed() >= TfrmP::PausaPadraoMs);
    QVERIFY(!elemento<QWidget>("tRespostaF")->isVisible());
    QCOMPARE(m_janela->jogo().Pergunta(), 1);
    QVERIFY(elemento<QLabel>("lbPais")->text() != pais);
    QVERIFY(caixas.textos().isEmpty());

    // Input works again.
    responder(false);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 2);
}

void TestJanelaPrincipal::wayOutDuringPauseIsHeld_data()
{
    QTest::addColumn<bool>("porSair");
    QTest::addColumn<int>("respondidas"); // answers confirmed before the one paused on
    QTest::newRow("Sair") << true << 0;
    QTest::newRow("close box") << false << 0;
    QTest::newRow("Sair at the last question") << true << 19;
    QTest::newRow("close box at the last question") << false << 19;
}

// Sair or a close request during the banner writes nothing then; it is
// carried out when the pause ends, with the next question (or the title
// screen) already on screen, and writes once.
void TestJanelaPrincipal::wayOutDuringPauseIsHeld()
{
    QFETCH(bool, porSair);
    QFETCH(int, respondidas);
    m_janela = abrir(50);
    Caixas caixas;
    clicar(elemento<QToolButton>("btJogar"));
    for (int q = 0; q < respondidas; ++q) {
        responder(false);
        confirmar();
    }
    responder(true);

    Escritas escritas(ficheiro());
    struct NoFim
    {
        int pergunta = -1;
        bool faixa = true;
        bool jogo = false;
        QString pais;
    } noFim;
    connect(m_janela.get(), &TfrmP::fimPedido, this, [&] {
        noFim = {m_janela->jogo().Pergunta(), elemento<QWidget>("tRespostaF")->isVisible(),
                 elemento<QWidget>("pJogo")->isVisible(), elemento<QLabel>("lbPais")->text()};
    });
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    const QString pais = elemento<QLabel>("lbPais")->text();

    clicar(elemento<QToolButton>("ntOK"));
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Pausa);
    for (int vez = 0; vez < 2; ++vez) { // a second request changes nothing
        if (porSair)
            clicar(elemento<QToolButton>("btSair"));
        else
            QVERIFY(!m_janela->close());
    }
    QVERIFY(m_janela->isVisible());
    QCOMPARE(escritas.contagem(), 0);
    QCOMPARE(fim.count(), 0);

    QTRY_COMPARE(fim.count(), 1);
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(guardado(), qMakePair(QString::number(respondidas + 1), QStringLiteral("1")));
    QVERIFY(!noFim.faixa);
    if (respondidas + 1 < 20) {
        QCOMPARE(noFim.pergunta, respondidas + 1);
        QVERIFY(noFim.jogo);
        QVERIFY(noFim.pais != pais);
    } else {
        QCOMPARE(noFim.pergunta, 0); // the title screen, and no end-of-game message
        QVERIFY(!noFim.jogo);
        QVERIFY(caixas.textos().isEmpty());
    }
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Saida);
}

// A stop signal (or the session's end) during the banner does not wait for it.
void TestJanelaPrincipal::stopSignalDuringPauseSavesAtOnce()
{
    m_janela = abrir(60 * 60 * 1000);
    Caixas caixas;
    clicar(elemento<QToolButton>("btJogar"));
    responder(true);
    Escritas escritas(ficheiro());
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    clicar(elemento<QToolButton>("ntOK"));
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Pausa);

    m_janela->terminar();
    QCOMPARE(fim.count(), 1);
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(guardado(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Saida);
    m_janela->terminar();
    QVERIFY(m_janela->close());
    QCOMPARE(escritas.contagem(), 1);
    QCOMPARE(fim.count(), 1);
    QVERIFY(caixas.textos().isEmpty());
}

QUORBEL_TEST_MAIN(TestJanelaPrincipal)
#include "tst_ubandeira.moc"
