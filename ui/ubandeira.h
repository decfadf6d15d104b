// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/jogo.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QDialog;
class QLabel;
class QToolButton;
class Imagem;
class Moldura;

namespace Catalogue {
class FlagImageList;
}
namespace Score {
class TotaisStore;
}

// The main window: title screen, the game's question panel and the status bar
// with the scores. It shows what the game says and forwards clicks to it.
//
// The window is in one of three states:
// - Normal: the player plays; every handler runs as it is clicked.
// - Pausa: the right/wrong banner is up for pausaMs after OK. The player's
//   clicks and keys in this window are dropped; Sair and a close request are
//   held and carried out when the pause ends, with the next question (or the
//   title screen) already shown.
// - Saida: the totals are saved for leaving and fimPedido was sent; nothing is
//   saved again and any further close request is simply accepted.
//
// Errors the store throws from Sair or a close request are left to the
// application's error report; the window then stays open and in Normal.
class TfrmP : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PausaPadraoMs = 1000;

    enum class Estado { Normal, Pausa, Saida };

    // store keeps the all-time totals; img2 are the flag pictures, which must
    // outlive the window; fonte deals every new deck; pausaMs is how long the
    // right/wrong banner stays up.
    TfrmP(Score::TotaisStore &store, const Catalogue::FlagImageList &img2,
          Quiz::Jogo::FonteAleatoria fonte = &Quiz::Baralho::geradorDoRelogio,
          int pausaMs = PausaPadraoMs, QWidget *parent = nullptr);
    ~TfrmP() override;

    const Quiz::Jogo &jogo() const { return m_jogo; }
    Estado estado() const { return m_estado; }

    // Where Lista finds the list window it opens: asked at each opening, so
    // the window can be made the first time the player wants it.
    void setFrmLista(std::function<QDialog *()> frmLista) { m_frmLista = std::move(frmLista); }

    // An ending the player did not ask for in this window (a stop signal, the
    // session's end): saves the totals once, without any dialog, and sends
    // fimPedido whatever happens. A failed save goes to standard error with
    // the store's text and the run's answers it could not keep. Does nothing
    // more once the window is leaving.
    void terminar();

Q_SIGNALS:
    // The program should end now: the totals are saved (or, after terminar,
    // the failure is reported). Sent once.
    void fimPedido();

public Q_SLOTS:
    void btJogarClick();
    void btPararClick();
    void btSairClick();
    void btCheckClick();
    void ntOKClick();
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Keys for the whole window, since nothing in it takes the focus: 1 to 4
    // choose a flag as a click does; Return, Enter and Space press OK on a
    // question and Jogar on the title screen.
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class SaidaPendente { Nenhuma, Sair, Fechar };

    void FormCreate();
    void FormClose();
    void Reiniciar();
    void RegistarResposta(int n);
    void CriarTotais();
    void LerTotais();
    void GravarTotais();
    void mensagem(const QString &texto);
    bool aceitaJogador() const { return m_estado == Estado::Normal; }

    void comecarPausa(bool certa);
    void fimDaPausa();
    bool cumprirSaidaPendente();
    void sair();

    void createTopo();
    void createDisplay();
    void createJogo();
    void createStatusBar();
    QToolButton *createBotao(const QString &nome, const QString &dica, const QString &glifo,
                             int left, void (TfrmP::*clique)());

    Score::TotaisStore &m_store;
    const Catalogue::FlagImageList &m_img2;
    Quiz::Jogo m_jogo;
    Estado m_estado = Estado::Normal;
    SaidaPendente m_saidaPendente = SaidaPendente::Nenhuma;
    QTimer m_pausa;
    std::function<QDialog *()> m_frmLista;

    QWidget *pTopo = nullptr;
    QToolButton *btJogar = nullptr;
    QToolButton *btParar = nullptr;
    QToolButton *btSair = nullptr;
    QToolButton *btCheck = nullptr;
    QLabel *pDisplay = nullptr;
    QWidget *pJogo = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lbPais = nullptr;
    std::array<Moldura *, 4> Shape{};
    std::array<Imagem *, 4> Image{};
    QToolButton *ntOK = nullptr;
    QLabel *tRespostaF = nullptr;
    QWidget *SB = nullptr;
    std::array<QLabel *, 3> painel{};
};
