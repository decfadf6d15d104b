// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ubandeira.h"

#include "catalogue/flagimagelist.h"
#include "score/totaisstore.h"
#include "ui/acessibilidade.h"
#include "ui/elementos.h"
#include "ui/fontes.h"
#include "ui/iconesvg.h"
#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/relatorioerro.h"
#include "ui/textos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// The frame and banner colours the game is known by.
const QColor CorCeu(166, 202, 240);
const QColor CorAmarela(255, 255, 0);
const QColor CorVerde(0, 128, 0);
const QColor CorVermelha(255, 0, 0);

constexpr int Largura = 633;
constexpr int Altura = 364;

} // namespace

TfrmP::TfrmP(Score::TotaisStore &store, const Catalogue::FlagImageList &img2,
             Quiz::Jogo::FonteAleatoria fonte, int pausaMs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_img2(img2)
    , m_jogo(std::move(fonte))
{
    setObjectName(QStringLiteral("frmP"));
    setWindowTitle(Textos::TituloAplicacao);
    setWindowIcon(IconeSvg::doPrograma());
    setFixedSize(Largura, Altura);
    setFont(Ui::tahoma(11));
    m_pausa.setSingleShot(true);
    m_pausa.setTimerType(Qt::PreciseTimer);
    m_pausa.setInterval(pausaMs);
    connect(&m_pausa, &QTimer::timeout, this, &TfrmP::fimDaPausa);

    createStatusBar();
    createTopo();
    createDisplay();
    createJogo();
    FormCreate();
}

TfrmP::~TfrmP() = default;

void TfrmP::createStatusBar()
{
    SB = new QWidget(this);
    // This game's and every game's counts, which a screen reader reads on
    // request from the window's status bar.
    Ui::papelAcessivel(SB, QAccessible::StatusBar);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(0, 345, Largura, 19);
    const int larguras[] = {284, 176, 176};
    int left = 0;
    for (std::size_t i = 0; i < painel.size(); ++i) {
        auto *label = new QLabel(SB);
        label->setObjectName(QStringLiteral("SB%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, 0, std::min(larguras[i], Largura - left), 19);
        left += larguras[i];
        painel[i] = label;
    }
}

QToolButton *TfrmP::createBotao(const QString &nome, const QString &dica, const QString &glifo,
                                int left, void (TfrmP::*clique)())
{
    QToolButton *botao = Ui::botaoPlano(pTopo, nome, dica, glifo);
    botao->setGeometry(left, 4, 40, 40);
    connect(botao, &QToolButton::clicked, this, clique);
    return botao;
}

void TfrmP::createTopo()
{
    pTopo = Ui::painelElevado<QFrame>(this, QStringLiteral("pTopo"), QRect(0, 0, Largura, 50));
    Ui::papelAcessivel(pTopo, QAccessible::ToolBar);

    btJogar = createBotao(QStringLiteral("btJogar"), Textos::DicaJogar,
                          QStringLiteral(":/art/jogar.svg"), 538, &TfrmP::btJogarClick);
    btParar = createBotao(QStringLiteral("btParar"), Textos::DicaParar,
                          QStringLiteral(":/art/parar.svg"), 536, &TfrmP::btPararClick);
    btSair = createBotao(QStringLiteral("btSair"), Textos::DicaSair,
                         QStringLiteral(":/art/sair.svg"), 581, &TfrmP::btSairClick);
    btCheck = createBotao(QStringLiteral("btCheck"), Textos::DicaLista,
                          QStringLiteral(":/art/lista.svg"), 492, &TfrmP::btCheckClick);
}

void TfrmP::createDisplay()
{
    pDisplay = Ui::painelElevado<QLabel>(this, QStringLiteral("pDisplay"),
                                         QRect(0, 50, Largura, 295));
    pDisplay->setText(Textos::TituloAplicacao);
    pDisplay->setFont(Ui::tahoma(48, true));
}

void TfrmP::createJogo()
{
    pJogo = Ui::painelElevado<QFrame>(this, QStringLiteral("pJogo"), QRect(0, 50, Largura, 295));

    // Frames first, pictures above them: each frame shows as a coloured
    // border around its flag.
    const int molduraLeft[] = {10, 154, 308, 472};
    const int imagemLeft[] = {18, 163, 317, 481};
    for (int s = 3; s >= 0; --s) {
        auto *moldura = new Moldura(pJogo);
        moldura->setObjectName(QStringLiteral("Shape%1").arg(s + 1));
        moldura->setGeometry(molduraLeft[s], 117, 138, 98);
        moldura->setCor(CorCeu);
        Shape[std::size_t(s)] = moldura;
    }
    void (TfrmP::*cliques[])() = {&TfrmP::Image1Click, &TfrmP::Image2Click, &TfrmP::Image3Click,
                                  &TfrmP::Image4Click};
    for (int s = 0; s < 4; ++s) {
        auto *imagem = new Imagem(pJogo);
        imagem->setObjectName(QStringLiteral("Image%1").arg(s + 1));
        imagem->setAccessibleName(Textos::NomeOpcao.arg(s + 1));
        imagem->setGeometry(imagemLeft[s], 126, Catalogue::FlagImageList::Width,
                            Catalogue::FlagImageList::Height);
        connect(imagem, &Imagem::clicked, this, cliques[s]);
        Image[std::size_t(s)] = imagem;
    }

    Label1 = new QLabel(Textos::QualBandeira, pJogo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(18, 10, 598, 33);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Ui::tahoma(19, true));

    lbPais = new QLabel(Textos::PaisPorOmissao, pJogo);
    lbPais->setObjectName(QStringLiteral("lbPais"));
    lbPais->setGeometry(29, 51, 576, 50);
    lbPais->setAlignment(Qt::AlignCenter);
    lbPais->setFont(Ui::tahoma(29, true));

    ntOK = Ui::botaoPlano(pJogo, QStringLiteral("ntOK"), Textos::DicaOk,
                          QStringLiteral(":/art/ok.svg"));
    ntOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ntOK->setText(Textos::Ok);
    ntOK->setFont(Ui::tahoma(16));
    ntOK->setGeometry(530, 231, 80, 40);
    connect(ntOK, &QToolButton::clicked, this, &TfrmP::ntOKClick);

    tRespostaF = Ui::painelElevado<QLabel>(pJogo, QStringLiteral("tRespostaF"),
                                           QRect(162, 231, 233, 44));
    tRespostaF->setFont(Ui::tahoma(16, true));
    tRespostaF->setAutoFillBackground(true);
    tRespostaF->hide();
}

// Creation: status texts, the totals, and the title screen with a fresh deal.
// A store that cannot be read is reported, but the player still gets the
// normal title screen and can play; the run's answers are counted as usual.
void TfrmP::FormCreate()
{
    painel[0]->setText(Textos::Creditos);
    painel[1]->clear();
    painel[2]->clear();
    try {
        CriarTotais();
        LerTotais();
    } catch (const std::exception &erro) {
        Ui::mostrarErro(QString::fromUtf8(erro.what()));
    }
    Reiniciar();
    m_jogo.placar().zerarSessao();
}

void TfrmP::CriarTotais()
{
    m_store.CriarTotais();
}

void TfrmP::LerTotais()
{
    m_store.LerTotais(m_jogo.placar());
}

void TfrmP::GravarTotais()
{
    m_store.GravarTotais(m_jogo.placar());
}

void TfrmP::Reiniciar()
{
    pDisplay->show();
    pJogo->hide();
    btParar->hide();
    btJogar->show();
    btCheck->show();
    m_jogo.Reiniciar();
}

void TfrmP::btJogarClick()
{
    if (!aceitaJogador())
        return;
    pDisplay->hide();
    pJogo->show();
    btParar->show();
    btJogar->hide();
    btCheck->hide();
    for (Moldura *moldura : Shape)
        moldura->setCor(CorCeu);
    for (Imagem *imagem : Image)
        imagem->setEscolhida(false);

    const Quiz::Questao questao = m_jogo.mostrarPergunta();
    for (std::size_t s = 0; s < Image.size(); ++s) {
        QImage bandeira;
        m_img2.GetBitmap(questao.opcoes[s], bandeira);
        Image[s]->setImagem(bandeira);
    }
    lbPais->setText(questao.pais);
}

void TfrmP::Image1Click() { RegistarResposta(1); }
void TfrmP::Image2Click() { RegistarResposta(2); }
void TfrmP::Image3Click() { RegistarResposta(3); }
void TfrmP::Image4Click() { RegistarResposta(4); }

// Picture n (slot n - 1) was clicked: the game counts it, right or wrong, and
// its frame turns yellow.
void TfrmP::RegistarResposta(int n)
{
    if (!m_jogo.escolher(n - 1))
        return;
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        Shape[i]->setCor(int(i) == n - 1 ? CorAmarela : CorCeu);
        Image[i]->setEscolhida(int(i) == n - 1);
    }
}

void TfrmP::ntOKClick()
{
    if (!aceitaJogador())
        return;
    painel[1]->setText(m_jogo.placar().textoJogo());
    painel[2]->setText(m_jogo.placar().textoTotal());

    switch (m_jogo.confirmar()) {
    case Quiz::Jogo::Resposta::SemResposta:
        mensagem(Textos::EscolheResposta);
        break;
    case Quiz::Jogo::Resposta::Certa:
        comecarPausa(true);
        break;
    case Quiz::Jogo::Resposta::Errada:
        comecarPausa(false);
        break;
    }
}

// The banner goes up and the window waits, painting but taking no input.
void TfrmP::comecarPausa(bool certa)
{
    QPalette cores = tRespostaF->palette();
    cores.setColor(QPalette::Window, certa ? CorVerde : CorVermelha);
    cores.setColor(QPalette::WindowText, Qt::white);
    tRespostaF->setPalette(cores);
    const QString &texto = certa ? Textos::RespostaCerta : Textos::RespostaErrada;
    tRespostaF->setText(texto);
    tRespostaF->show();
    Ui::anunciar(tRespostaF, texto);

    m_estado = Estado::Pausa;
    qApp->installEventFilter(this);
    m_pausa.start();
}

// The rest of OK, once the banner has been up for the pause: the next
// question, or the title screen and the end-of-game message. A way out the
// player asked for meanwhile comes first.
void TfrmP::fimDaPausa()
{
    if (m_estado != Estado::Pausa)
        return;
    qApp->removeEventFilter(this);
    m_estado = Estado::Normal;

    tRespostaF->hide();
    const bool fim = m_jogo.avancar() == Quiz::Jogo::Seguinte::FimDoJogo;
    if (fim)
        Reiniciar();
    else
        btJogarClick();

    if (cumprirSaidaPendente())
        return;
    if (fim)
        mensagem(Textos::JogoTerminado);
}

// Carries out the Sair or close request held during the pause. Returns
// whether the window is now leaving.
bool TfrmP::cumprirSaidaPendente()
{
    const SaidaPendente pendente = std::exchange(m_saidaPendente, SaidaPendente::Nenhuma);
    if (pendente == SaidaPendente::Sair)
        btSairClick();
    else if (pendente == SaidaPendente::Fechar)
        close();
    return m_estado == Estado::Saida;
}

bool TfrmP::eventFilter(QObject *watched, QEvent *event)
{
    if (m_estado != Estado::Pausa || !Ui::eEntradaDoJogador(event->type())
        || !watched->isWidgetType())
        return false;
    auto *alvo = static_cast<QWidget *>(watched);
    // Sair is let through so that it can be held.
    return alvo->window() == this && alvo != btSair;
}

void TfrmP::btPararClick()
{
    if (aceitaJogador())
        Reiniciar();
}

void TfrmP::btCheckClick()
{
    if (m_frmLista && aceitaJogador())
        m_frmLista()->exec();
}

void TfrmP::keyPressEvent(QKeyEvent *event)
{
    // A key held down is one press, not a stream of answers; with Ctrl, Alt
    // or Meta it is meant for something else.
    const bool simples = !event->isAutoRepeat()
            && (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
    const bool confirma = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space;
    const int n = event->key() - Qt::Key_0;
    if (!simples || !aceitaJogador()) {
        QWidget::keyPressEvent(event);
    } else if (pJogo->isVisible() && n >= 1 && n <= int(Image.size())) {
        Image[std::size_t(n - 1)]->clicar();
    } else if (pJogo->isVisible() && confirma) {
        ntOK->click();
    } else if (btJogar->isVisible() && confirma) {
        btJogar->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// Saves, then ends. When the store refuses, its error escapes to the error
// report and the player stays in the game.
void TfrmP::btSairClick()
{
    if (m_estado == Estado::Pausa) {
        if (m_saidaPendente == SaidaPendente::Nenhuma)
            m_saidaPendente = SaidaPendente::Sair;
        return;
    }
    if (m_estado == Estado::Saida)
        return;
    GravarTotais();
    sair();
}

void TfrmP::FormClose()
{
    GravarTotais();
}

// Refused until FormClose has saved: if it throws, the error report shows the
// store's error and the window stays open.
void TfrmP::closeEvent(QCloseEvent *event)
{
    event->ignore();
    switch (m_estado) {
    case Estado::Pausa:
        if (m_saidaPendente == SaidaPendente::Nenhuma)
            m_saidaPendente = SaidaPendente::Fechar;
        return;
    case Estado::Saida:
        event->accept();
        return;
    case Estado::Normal:
        FormClose();
        event->accept();
        sair();
        return;
    }
}

void TfrmP::terminar()
{
    if (m_estado == Estado::Saida)
        return;
    m_pausa.stop();
    qApp->removeEventFilter(this);
    try {
        GravarTotais();
    } catch (const std::exception &erro) {
        const Score::Placar &p = m_jogo.placar();
        std::fprintf(stderr,
                     "%s: %s (por gravar: %d respostas desta sessão, %d certas)\n",
                     qPrintable(Textos::TituloAplicacao), erro.what(), int(p.RespostasSessao()),
                     int(p.CertasSessao()));
        std::fflush(stderr);
    }
    sair();
}

void TfrmP::sair()
{
    m_estado = Estado::Saida;
    Q_EMIT fimPedido();
}

void TfrmP::mensagem(const QString &texto)
{
    Ui::mostrarCaixa(QMessageBox::NoIcon, texto);
}
