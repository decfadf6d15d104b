// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caixas.h"
#include "score/totaisstore.h"
#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/ubandeira.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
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
    void init();
    void cleanup();

    void startsOnTitleScreen();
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
    void feedbackPauseDropsInputAndHoldsClose();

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
    int responder(bool certa);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Score::TotaisStore> m_store;
    std::unique_ptr<TfrmP> m_janela;
    unsigned m_semente = 0;
};

void TestJanelaPrincipal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    m_store = std::make_unique<Score::TotaisStore>();
}

void TestJanelaPrincipal::cleanup()
{
    m_janela.reset();
    m_store.reset();
    m_dir.reset();
}

std::unique_ptr<TfrmP> TestJanelaPrincipal::abrir(int pausaMs)
{
    auto janela = std::make_unique<TfrmP>(
        *m_store, [this] { return std::mt19937(++m_semente); }, pausaMs);
    janela->show();
    return janela;
}

QString TestJanelaPrincipal::ficheiro() const
{
    return m_dir->filePath(QStringLiteral("Quorbel/Quorbel Bandeiras.conf"));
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

// Presses OK and notes what the banner showed during the pause.
Faixa TestJanelaPrincipal::confirmar()
{
    Faixa faixa;
    QTimer::singleShot(0, this, [&] {
        auto *banner = elemento<QLabel>("tRespostaF");
        faixa = {banner->isVisible(), banner->text(), banner->palette().color(QPalette::Window)};
    });
    clicar(elemento<QToolButton>("ntOK"));
    return faixa;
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
        std::set<qint64> bandeiras;
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(elemento<Moldura>(qPrintable(QStringLiteral("Shape%1").arg(s)))->cor(), Ceu);
            const QImage &img = elemento<Imagem>(qPrintable(QStringLiteral("Image%1").arg(s)))->imagem();
            QCOMPARE(img.deviceIndependentSize().toSize(), QSize(120, 80));
            bandeiras.insert(img.cacheKey());
        }
        QCOMPARE(bandeiras.size(), std::size_t(4));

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
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    clicar(elemento<QToolButton>("btJogar"));
    responder(false);

    if (porSair)
        clicar(elemento<QToolButton>("btSair"));
    else
        QVERIFY(m_janela->close());
    QCOMPARE(fim.count(), 1);
    QCOMPARE(guardado(), qMakePair(QStringLiteral("11"), QStringLiteral("7")));

    // Nothing may write again on the way down: a store that now refuses
    // writes would show an error box if anything tried.
    QVERIFY(QFile::remove(ficheiro()));
    QVERIFY(QDir().mkpath(ficheiro()));
    m_janela.reset();
    QVERIFY(caixas.textos().isEmpty());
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
    QCOMPARE(fim.count(), 0);
    QVERIFY(m_janela->isVisible());
    QVERIFY(elemento<QWidget>("pJogo")->isVisible());

    QVERIFY(QDir(ficheiro()).removeRecursively());
    sair();
    QCOMPARE(fim.count(), 1);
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

// The banner stays a real second; a click in it is dropped, and a close
// request made in it is carried out once the next question is up.
void TestJanelaPrincipal::feedbackPauseDropsInputAndHoldsClose()
{
    m_janela = abrir(TfrmP::PausaPadraoMs);
    QSignalSpy fim(m_janela.get(), &TfrmP::fimPedido);
    clicar(elemento<QToolButton>("btJogar"));
    responder(true);

    bool fechouDurante = true;
    QTimer::singleShot(300, this, [&] { responder(false); });
    QTimer::singleShot(500, this, [&] {
        m_janela->close();
        fechouDurante = !m_janela->isVisible();
    });
    QElapsedTimer relogio;
    relogio.start();
    confirmar();
    QVERIFY(relogio.elapsed() >= 1000);
    QVERIFY(!fechouDurante);
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    QCOMPARE(m_janela->jogo().Pergunta(), 1);

    QTRY_COMPARE(fim.count(), 1);
    QCOMPARE(guardado(), qMakePair(QStringLiteral("1"), QStringLiteral("1")));
}

QTEST_MAIN(TestJanelaPrincipal)
#include "tst_ubandeira.moc"
