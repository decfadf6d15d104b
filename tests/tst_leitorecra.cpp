// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caixas.h"
#include "janelateste.h"
#include "catalogue/flagimagelist.h"
#include "ui/acessibilidade.h"
#include "ui/fontes.h"
#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/textos.h"
#include "ui/ubandeira.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QColor Amarelo(255, 255, 0);

// Every object a screen reader can reach from iface, iface included.
void percorrer(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &visitar)
{
    visitar(iface);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *filho = iface->child(i);
        QVERIFY(filho);
        QCOMPARE(iface->indexOfChild(filho), i);
        QCOMPARE(filho->parent(), iface);
        percorrer(filho, visitar);
    }
}

// The objects with role papel that a screen reader can reach from iface.
QList<QAccessibleInterface *> comPapel(QAccessibleInterface *iface, QAccessible::Role papel)
{
    QList<QAccessibleInterface *> achados;
    percorrer(iface, [&](QAccessibleInterface *i) {
        if (i->role() == papel)
            achados.append(i);
    });
    return achados;
}

// What a screen reader reads of iface's children, in order.
QStringList nomesDosFilhos(QAccessibleInterface *iface)
{
    QStringList nomes;
    for (int c = 0; c < iface->childCount(); ++c)
        nomes << iface->child(c)->text(QAccessible::Name);
    return nomes;
}

// The accessibility events sent while it lives.
QList<std::pair<QObject *, QAccessible::Event>> eventos;

// As when a screen reader is listening: only then does Qt send the events.
void activarPonte(bool activa)
{
    if (QPlatformAccessibility *ponte = QGuiApplicationPrivate::platformIntegration()->accessibility())
        ponte->setActive(activa);
}

void guardarEvento(QAccessibleEvent *evento)
{
    eventos.append({evento->object(), evento->type()});
}

} // namespace

// What a screen reader finds in the main window and what it can do there,
// asked in process through the same interfaces the desktop's bridge uses.
class TestLeitorEcra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowIsAWindow();
    void flagsAreButtonsNamedByPlace();
    void pressingAFlagChoosesIt();
    void framesAreLeftOut();
    void countsAreInTheStatusBar();
    void buttonsAreInTheToolBar();
    void nothingGivesTheAnswerAway();
    void bannerIsReadOut();
    void pressDuringThePauseDoesNothing();

private:
    void abrir(int pausaMs = 0);
    QAccessibleInterface *opcao(int s) const;
    // From now on events are sent as to a screen reader, and noted.
    void escutarEventos()
    {
        activarPonte(true);
        QAccessible::installUpdateHandler(&guardarEvento);
    }
    template<typename T> T *elemento(const QString &nome) const { return m_janela->findChild<T *>(nome); }

    std::unique_ptr<Catalogue::FlagImageList> m_img2;
    std::unique_ptr<Bancada> m_bancada;
    std::unique_ptr<TfrmP> m_janela;
};

void TestLeitorEcra::initTestCase()
{
    Ui::carregarFontes();
    Ui::instalarAcessibilidade();
    m_img2 = std::make_unique<Catalogue::FlagImageList>(qApp->devicePixelRatio());
}

void TestLeitorEcra::init()
{
    m_bancada = std::make_unique<Bancada>();
    QVERIFY(m_bancada->pasta.valida());
}

void TestLeitorEcra::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    activarPonte(false);
    eventos.clear();
    m_janela.reset();
    m_bancada.reset();
}

void TestLeitorEcra::abrir(int pausaMs)
{
    m_janela = m_bancada->abrir(*m_img2, [] { return std::mt19937(3); }, pausaMs);
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("btJogar")), Qt::LeftButton);
}

QAccessibleInterface *TestLeitorEcra::opcao(int s) const
{
    return QAccessible::queryAccessibleInterface(elemento<Imagem>(QStringLiteral("Image%1").arg(s + 1)));
}

void TestLeitorEcra::mainWindowIsAWindow()
{
    abrir();
    QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(m_janela.get());
    QVERIFY(janela);
    QCOMPARE(janela->role(), QAccessible::Window);
    QCOMPARE(janela->text(QAccessible::Name), QStringLiteral("Quorbel Bandeiras"));
}

void TestLeitorEcra::flagsAreButtonsNamedByPlace()
{
    abrir();
    for (int s = 0; s < 4; ++s) {
        QAccessibleInterface *iface = opcao(s);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Bandeira %1").arg(s + 1));
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
}

// The press action is a click: counted at once, the frame yellow, and the
// option checked; pressing another moves the choice.
void TestLeitorEcra::pressingAFlagChoosesIt()
{
    abrir();
    escutarEventos();
    for (int escolhida : {2, 0}) {
        opcao(escolhida)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(opcao(s)->state().checked, s == escolhida);
            QCOMPARE(elemento<Moldura>(QStringLiteral("Shape%1").arg(s + 1))->cor() == Amarelo, s == escolhida);
        }
        QVERIFY(eventos.contains(std::pair<QObject *, QAccessible::Event>(
            elemento<Imagem>(QStringLiteral("Image%1").arg(escolhida + 1)), QAccessible::StateChanged)));
    }
    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 2);

    // The next question starts with nothing chosen.
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    for (int s = 0; s < 4; ++s)
        QVERIFY(!opcao(s)->state().checked);
}

void TestLeitorEcra::framesAreLeftOut()
{
    abrir();
    int opcoes = 0;
    percorrer(QAccessible::queryAccessibleInterface(m_janela.get()), [&](QAccessibleInterface *i) {
        QVERIFY2(!qobject_cast<Moldura *>(i->object()), qPrintable(i->object()->objectName()));
        opcoes += qobject_cast<Imagem *>(i->object()) ? 1 : 0;
    });
    QCOMPARE(opcoes, 4);
}

// The counts live in a status bar, where a screen reader's "read the status
// bar" command finds them, and it reads what the panels show.
void TestLeitorEcra::countsAreInTheStatusBar()
{
    abrir();
    opcao(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    const auto barras = comPapel(QAccessible::queryAccessibleInterface(m_janela.get()),
                                 QAccessible::StatusBar);
    QCOMPARE(barras.size(), 1);
    const Score::Placar &placar = m_janela->jogo().placar();
    QCOMPARE(nomesDosFilhos(barras.first()),
             (QStringList{Textos::Creditos, placar.textoJogo(), placar.textoTotal()}));
    QCOMPARE(placar.textoJogo(), QStringLiteral("Jogo: %1 / 1").arg(placar.CertasSessao()));
}

// The buttons along the top read as the window's tool bar, not as a bare
// border (which reaches screen readers as a frame, a window's own role).
void TestLeitorEcra::buttonsAreInTheToolBar()
{
    abrir();
    QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(m_janela.get());
    for (QAccessibleInterface *borda : comPapel(janela, QAccessible::Border))
        QFAIL(qPrintable(borda->object()->objectName()));
    const auto barras = comPapel(janela, QAccessible::ToolBar);
    QCOMPARE(barras.size(), 1);
    const QStringList botoes = nomesDosFilhos(barras.first());
    for (const QString &botao : {Textos::DicaJogar, Textos::DicaLista, Textos::DicaSair})
        QVERIFY2(botoes.contains(botao), qPrintable(botoes.join(u',')));
}

// The asked country's name is read only where the player reads it: in the
// question itself, never on a flag or anywhere else.
void TestLeitorEcra::nothingGivesTheAnswerAway()
{
    abrir();
    for (int q = 0; q < 3; ++q) {
        auto *lbPais = elemento<QLabel>(QStringLiteral("lbPais"));
        const QString pais = lbPais->text();
        int vezes = 0;
        percorrer(QAccessible::queryAccessibleInterface(m_janela.get()), [&](QAccessibleInterface *i) {
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                        QAccessible::Help}) {
                if (!i->text(t).contains(pais))
                    continue;
                QCOMPARE(i->object(), lbPais);
                ++vezes;
            }
        });
        QVERIFY(vezes >= 1);
        opcao(q % 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
        QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    }
}

// When the banner goes up, the bridge is told its new text and that it is an
// alert, so the verdict is read out without the player looking for it.
void TestLeitorEcra::bannerIsReadOut()
{
    abrir(200);
    escutarEventos();
    auto *banner = elemento<QLabel>(QStringLiteral("tRespostaF"));
    const int certo = m_janela->jogo().PosicaoCerta();
    opcao(certo)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);

    QVERIFY(eventos.contains(std::pair<QObject *, QAccessible::Event>(banner, QAccessible::Alert)));
    QVERIFY(eventos.contains(std::pair<QObject *, QAccessible::Event>(banner, QAccessible::NameChanged)));
    QCOMPARE(QAccessible::queryAccessibleInterface(banner)->text(QAccessible::Name),
             QStringLiteral("Resposta Certa"));
    QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);

    eventos.clear();
    opcao((certo + 1) % 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QVERIFY(eventos.contains(std::pair<QObject *, QAccessible::Event>(banner, QAccessible::Alert)));
    QCOMPARE(QAccessible::queryAccessibleInterface(banner)->text(QAccessible::Name),
             QStringLiteral("Resposta Errada"));
}

// A screen reader's press reaches the handlers without passing the window's
// input filter: during the pause the game's buttons and flags do nothing.
void TestLeitorEcra::pressDuringThePauseDoesNothing()
{
    abrir(300);
    Caixas caixas;
    opcao(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QCOMPARE(m_janela->estado(), TfrmP::Estado::Pausa);

    const auto premir = [](QWidget *w) {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    premir(elemento<Imagem>(QStringLiteral("Image2")));
    premir(elemento<QToolButton>(QStringLiteral("ntOK")));
    premir(elemento<QToolButton>(QStringLiteral("btParar")));
    premir(elemento<QToolButton>(QStringLiteral("btJogar")));
    QTest::qWait(150); // a button's press is an animated click, ended by a 100 ms timer

    QCOMPARE(m_janela->jogo().placar().RespostasSessao(), 1);
    QVERIFY(elemento<QWidget>(QStringLiteral("pJogo"))->isVisible());
    QTRY_VERIFY(m_janela->estado() == TfrmP::Estado::Normal);
    QCOMPARE(m_janela->jogo().Pergunta(), 1);
    QVERIFY(elemento<QWidget>(QStringLiteral("pJogo"))->isVisible());
    QVERIFY(caixas.textos().isEmpty());
}

QTEST_MAIN(TestLeitorEcra)
#include "tst_leitorecra.moc"
