// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/game.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;
class QToolButton;
class PictureBox;
class FlagFrame;
class TfrmLista;

namespace Catalogue {
class FlagImageList;
}
namespace Score {
class TotalsStore;
}

// The main window: title screen, the game's question panel and the status bar
// with the scores. It shows what the game says and forwards clicks to it.
//
// The window is in one of three states:
// - Normal: the player plays; every handler runs as it is clicked.
// - Paused: the right/wrong banner is up for pauseMs after OK. The player's
//   clicks and keys in this window are dropped; Sair and a close request are
//   held and carried out when the pause ends, with the next question (or the
//   title screen) already shown.
// - Leaving: the totals are saved for leaving and endRequested was sent; nothing is
//   saved again and any further close request is simply accepted.
//
// A store error met by Sair or a close request is shown in the error report
// by the handler itself; the window then stays open and in Normal.
class TfrmP : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 633;
    static constexpr int Height = 364;
    static constexpr int DefaultPauseMs = 1000;

    enum class State { Normal, Paused, Leaving };

    // store keeps the all-time totals; img2 are the flag pictures, which must
    // outlive the window; source deals every new deck; pauseMs is how long the
    // right/wrong banner stays up.
    TfrmP(Score::TotalsStore &store, const Catalogue::FlagImageList &img2,
          Quiz::Game::RandomSource source = &Quiz::Deck::clockSeededGenerator,
          int pauseMs = DefaultPauseMs, QWidget *parent = nullptr);
    ~TfrmP() override;

    const Quiz::Game &game() const { return m_game; }
    State state() const { return m_state; }

    // The list window that Lista opens: made the first time it is wanted (the
    // title screen does not wait for a window the player may never open),
    // then kept, hidden between openings. Owned by this window; it borrows
    // img2.
    TfrmLista &frmLista();

    // An ending the player did not ask for in this window (a stop signal, the
    // session's end): saves the totals once, without any dialog, and sends
    // endRequested whatever happens. A failed save goes to standard error with
    // the store's text and the run's answers it could not keep. Does nothing
    // more once the window is leaving.
    void shutDown();

    // Saves the totals now and stays, without any dialog: for a session's
    // checkpoint, and for an ending that no longer runs the event loop. A
    // failed save goes to standard error as in shutDown. Does nothing once the
    // window is leaving.
    void saveQuietly();

Q_SIGNALS:
    // The program should end now: the totals are saved (or, after shutDown,
    // the failure is reported). Sent once.
    void endRequested();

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
    // Keys for the whole window. The flags and the tool bar take the focus by
    // Tab only, for screen readers; each question starts on flag 1. 1 to 4
    // choose a flag as a click does and move the focus to it; the arrow keys
    // move it between the flags without choosing; Space chooses the focused
    // flag; Return and Enter press a focused tool-bar button, else OK on a
    // question and Jogar on the title screen (as Space does where no flag
    // has the focus).
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class PendingExit { NoExit, Quit, Close };

    void FormCreate();
    void FormClose();
    void Reiniciar();
    void RegistarResposta(int n);
    void CriarTotais();
    void LerTotais();
    void GravarTotais();
    // spoken, when given, is what a screen reader reads instead of text.
    void showMessage(const QString &text, const QString &spoken = {});
    int focusedOption() const; // the flag slot with the focus, or -1
    bool acceptsPlayer() const { return m_state == State::Normal; }

    bool isHeldKey(const QKeyEvent *event) const;
    void noteRelease(const QKeyEvent *event);

    void startPause(bool right);
    void endPause();
    bool carryOutPendingExit();
    void leave();

    void createTop();
    void createDisplay();
    void createGame();
    void createStatusBar();
    QToolButton *createButton(const QString &name, const QString &hint, const QString &glyph,
                             int left, void (TfrmP::*handler)());

    Score::TotalsStore &m_store;
    const Catalogue::FlagImageList &m_img2;
    Quiz::Game m_game;
    State m_state = State::Normal;
    PendingExit m_pendingExit = PendingExit::NoExit;
    QTimer m_pause;
    TfrmLista *m_frmLista = nullptr; // none until first wanted
    // The last key released in this window and the window system's time of it:
    // a press of that key with the same time is the key held down.
    int m_releasedKey = 0;
    quint64 m_releaseTime = 0;

    QWidget *pTopo = nullptr;
    QToolButton *btJogar = nullptr;
    QToolButton *btParar = nullptr;
    QToolButton *btSair = nullptr;
    QToolButton *btCheck = nullptr;
    QLabel *pDisplay = nullptr;
    QWidget *pJogo = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lbPais = nullptr;
    std::array<FlagFrame *, Quiz::OptionsPerQuestion> Shape{};
    std::array<PictureBox *, Quiz::OptionsPerQuestion> Image{};
    QToolButton *ntOK = nullptr;
    QLabel *tRespostaF = nullptr;
    QWidget *SB = nullptr;
    std::array<QLabel *, 3> panel{};
};
