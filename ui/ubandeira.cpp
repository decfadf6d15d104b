// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ubandeira.h"

#include "score/totaisstore.h"
#include "ui/iconesvg.h"
#include "ui/imagem.h"
#include "ui/fontes.h"
#include "ui/moldura.h"
#include "ui/pausa.h"
#include "ui/relatorioerro.h"
#include "ui/textos.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include <exception>
#include <type_traits>

namespace {

// The frame and banner colours the game is known by.
const QColor CorCeu(166, 202, 240);
const QColor CorAmarela(255, 255, 0);
const QColor CorVerde(0, 128, 0);
const QColor CorVermelha(255, 0, 0);

constexpr int Largura = 633;
constexpr int Altura = 364;

QFont tahoma(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A flat button showing a 32 × 32 glyph; its hint is kept as its accessible
// name and never shown. Like every element here, it never takes the focus.
QToolButton *botaoPlano(QWidget *parent, const QString &nome, const QString &dica,
                        const QString &glifo)
{
    auto *botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setAccessibleName(dica);
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setIcon(IconeSvg::icone(glifo));
    botao->setIconSize(QSize(32, 32));
    return botao;
}

// A panel with a raised bevel; T is QFrame, or QLabel for one with a caption.
template<typename T>
T *painelElevado(QWidget *parent, const QString &nome, const QRect &geometria)
{
    auto *painel = new T(parent);
    painel->setObjectName(nome);
    painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    painel->setGeometry(geometria);
    if constexpr (std::is_same_v<T, QLabel>)
        painel->setAlignment(Qt::AlignCenter);
    return painel;
}

} // namespace

TfrmP::TfrmP(Score::TotaisStore &store, Quiz::Jogo::FonteAleatoria fonte, int pausaMs,
             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_jogo(std::move(fonte))
    , m_img2(qApp->devicePixelRatio())
    , m_pausaMs(pausaMs)
{
    Ui::carregarFontes();
    setObjectName(QStringLiteral("frmP"));
    setWindowTitle(Textos::TituloAplicacao);
    setWindowIcon(IconeSvg::icone(QStringLiteral(":/art/icone.svg")));
    setFixedSize(Largura, Altura);
    setFont(tahoma(11));
    m_pausa = new Pausa(this);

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
    QToolButton *botao = botaoPlano(pTopo, nome, dica, glifo);
    botao->setGeometry(left, 4, 40, 40);
    connect(botao, &QToolButton::clicked, this, clique);
    return botao;
}

void TfrmP::createTopo()
{
    pTopo = painelElevado<QFrame>(this, QStringLiteral("pTopo"), QRect(0, 0, Largura, 50));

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
    pDisplay = painelElevado<QLabel>(this, QStringLiteral("pDisplay"), QRect(0, 50, Largura, 295));
    pDisplay->setText(Textos::TituloAplicacao);
    pDisplay->setFont(tahoma(48, true));
}

void TfrmP::createJogo()
{
    pJogo = painelElevado<QFrame>(this, QStringLiteral("pJogo"), QRect(0, 50, Largura, 295));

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
        imagem->setGeometry(imagemLeft[s], 126, Catalogue::FlagImageList::Width,
                            Catalogue::FlagImageList::Height);
        connect(imagem, &Imagem::clicked, this, cliques[s]);
        Image[std::size_t(s)] = imagem;
    }

    Label1 = new QLabel(Textos::QualBandeira, pJogo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(18, 10, 598, 33);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(tahoma(19, true));

    lbPais = new QLabel(Textos::PaisPorOmissao, pJogo);
    lbPais->setObjectName(QStringLiteral("lbPais"));
    lbPais->setGeometry(29, 51, 576, 50);
    lbPais->setAlignment(Qt::AlignCenter);
    lbPais->setFont(tahoma(29, true));

    ntOK = botaoPlano(pJogo, QStringLiteral("ntOK"), Textos::DicaOk, QStringLiteral(":/art/ok.svg"));
    ntOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ntOK->setText(Textos::Ok);
    ntOK->setFont(tahoma(16));
    ntOK->setGeometry(530, 231, 80, 40);
    connect(ntOK, &QToolButton::clicked, this, &TfrmP::ntOKClick);

    tRespostaF = painelElevado<QLabel>(pJogo, QStringLiteral("tRespostaF"), QRect(162, 231, 233, 44));
    tRespostaF->setFont(tahoma(16, true));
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
        Ui::mostrarErro(nullptr, QString::fromUtf8(erro.what()));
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

std::optional<QString> TfrmP::tentarGravar()
{
    try {
        GravarTotais();
        return std::nullopt;
    } catch (const std::exception &erro) {
        return QString::fromUtf8(erro.what());
    }
}

bool TfrmP::gravarOuReportar()
{
    const std::optional<QString> erro = tentarGravar();
    if (erro)
        Ui::mostrarErro(this, *erro);
    return !erro;
}

bool TfrmP::gravarAoTerminar()
{
    const std::optional<QString> erro = tentarGravar();
    if (erro)
        qWarning("%s", qPrintable(*erro));
    return !erro;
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
    pDisplay->hide();
    pJogo->show();
    btParar->show();
    btJogar->hide();
    btCheck->hide();
    for (Moldura *moldura : Shape)
        moldura->setCor(CorCeu);

    const Quiz::Questao questao = m_jogo.mostrarPergunta();
    for (std::size_t s = 0; s < Image.size(); ++s) {
        QImage bandeira;
        m_img2.GetBitmap(questao.opcoes[s], bandeira);
        Image[s]->setImagem(bandeira);
    }
    lbPais->setText(questao.pais);
}

void TfrmP::Image1Click() { RegistarResposta(m_jogo.escolher(0), 1); }
void TfrmP::Image2Click() { RegistarResposta(m_jogo.escolher(1), 2); }
void TfrmP::Image3Click() { RegistarResposta(m_jogo.escolher(2), 3); }
void TfrmP::Image4Click() { RegistarResposta(m_jogo.escolher(3), 4); }

// The answer is already counted by the game; here the chosen frame turns yellow.
void TfrmP::RegistarResposta(bool, int n)
{
    for (std::size_t i = 0; i < Shape.size(); ++i)
        Shape[i]->setCor(int(i) == n - 1 ? CorAmarela : CorCeu);
}

void TfrmP::ntOKClick()
{
    painel[1]->setText(m_jogo.placar().textoJogo());
    painel[2]->setText(m_jogo.placar().textoTotal());

    if (m_jogo.Respondeu()) {
        QPalette cores = tRespostaF->palette();
        cores.setColor(QPalette::Window, m_jogo.Acertou() ? CorVerde : CorVermelha);
        cores.setColor(QPalette::WindowText, Qt::white);
        tRespostaF->setPalette(cores);
        tRespostaF->setText(m_jogo.Acertou() ? Textos::RespostaCerta : Textos::RespostaErrada);
        tRespostaF->show();
        m_pausa->esperar(m_pausaMs);
        tRespostaF->hide();
        m_jogo.avancar();
        btJogarClick();
    } else {
        mensagem(Textos::EscolheResposta);
    }

    if (m_jogo.terminou()) {
        Reiniciar();
        mensagem(Textos::JogoTerminado);
    }
}

void TfrmP::btPararClick()
{
    Reiniciar();
}

void TfrmP::btCheckClick()
{
    if (m_frmLista)
        m_frmLista->exec();
}

void TfrmP::btSairClick()
{
    if (gravarOuReportar())
        Q_EMIT fimPedido();
}

bool TfrmP::FormClose()
{
    return gravarOuReportar();
}

void TfrmP::closeEvent(QCloseEvent *event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT fimPedido();
}

void TfrmP::mensagem(const QString &texto)
{
    QMessageBox caixa(QMessageBox::NoIcon, Textos::TituloAplicacao, texto, QMessageBox::Ok, this);
    caixa.exec();
}
