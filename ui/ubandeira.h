// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/flagimagelist.h"
#include "quiz/jogo.h"

#include <QWidget>

#include <array>
#include <optional>

class QDialog;
class QLabel;
class QToolButton;
class Imagem;
class Moldura;
class Pausa;

namespace Score {
class TotaisStore;
}

// The main window: title screen, the game's question panel and the status bar
// with the scores. It shows what the game says and forwards clicks to it.
class TfrmP : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PausaPadraoMs = 1000;

    // store keeps the all-time totals; fonte deals every new deck; pausaMs is
    // how long the right/wrong banner stays up.
    explicit TfrmP(Score::TotaisStore &store,
                   Quiz::Jogo::FonteAleatoria fonte = &Quiz::Baralho::geradorDoRelogio,
                   int pausaMs = PausaPadraoMs, QWidget *parent = nullptr);
    ~TfrmP() override;

    // The flag pictures, lent to the list window.
    const Catalogue::FlagImageList &img2() const { return m_img2; }
    const Quiz::Jogo &jogo() const { return m_jogo; }

    // The list window that Lista opens; created after this window.
    void setFrmLista(QDialog *frmLista) { m_frmLista = frmLista; }

    // Saves the totals without asking anything, for endings that cannot wait
    // for the player (a signal to stop, the session ending). Returns whether
    // they were written.
    bool gravarAoTerminar();

Q_SIGNALS:
    // The player left the program (Sair, or closing this window) and the
    // totals are saved: the application should end now.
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

private:
    void FormCreate();
    bool FormClose();
    void Reiniciar();
    void RegistarResposta(bool certa, int n);
    void CriarTotais();
    void LerTotais();
    void GravarTotais();
    std::optional<QString> tentarGravar();
    bool gravarOuReportar();
    void mensagem(const QString &texto);

    void createTopo();
    void createDisplay();
    void createJogo();
    void createStatusBar();
    QToolButton *createBotao(const QString &nome, const QString &dica, const QString &glifo,
                             int left, void (TfrmP::*clique)());

    Score::TotaisStore &m_store;
    Quiz::Jogo m_jogo;
    Catalogue::FlagImageList m_img2;
    int m_pausaMs;
    Pausa *m_pausa = nullptr;
    QDialog *m_frmLista = nullptr;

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
