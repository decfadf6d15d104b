// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ubandeira.h"

#include "catalogue/flagimagelist.h"
#include "score/totalsstore.h"
#include "ui/accessibility.h"
#include "ui/elements.h"
#include "look/fonts.h"
#include "look/svgicon.h"
#include "ui/picturebox.h"
#include "ui/flagframe.h"
#include "ui/errorreport.h"
#include "ui/texts.h"
#include "ui/uLista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// The frame and banner colours the game is known by.
const QColor SkyBlueColor(166, 202, 240);
const QColor YellowColor(255, 255, 0);
const QColor GreenColor(0, 128, 0);
const QColor RedColor(255, 0, 0);

} // namespace

TfrmP::TfrmP(Score::TotalsStore &store, const Catalogue::FlagImageList &img2,
             Quiz::Game::RandomSource source, int pauseMs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_img2(img2)
    , m_game(std::move(source))
{
    setObjectName(QStringLiteral("frmP"));
    // A top-level window with no decoration of its own reads as a window, not
    // as the client area Qt would make of it.
    WindowKit::setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(Texts::ApplicationTitle);
    setWindowIcon(Look::SvgIcon::programIcon());
    setFixedSize(Width, Height);
    setFont(Look::tahoma(11));
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &TfrmP::endPause);

    createStatusBar();
    createTop();
    createDisplay();
    createGame();
    FormCreate();
}

TfrmP::~TfrmP() = default;

void TfrmP::createStatusBar()
{
    SB = new QWidget(this);
    // This game's and every game's counts, which a screen reader reads on
    // request from the window's status bar.
    WindowKit::setAccessibleRole(SB, QAccessible::StatusBar);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(0, 345, Width, 19);
    const int widths[] = {284, 176, 176};
    int left = 0;
    for (std::size_t i = 0; i < panel.size(); ++i) {
        auto *label = new QLabel(SB);
        label->setObjectName(QStringLiteral("SB%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, 0, std::min(widths[i], Width - left), 19);
        left += widths[i];
        panel[i] = label;
    }
}

QToolButton *TfrmP::createButton(const QString &name, const QString &hint, const QString &glyph,
                                int left, void (TfrmP::*handler)())
{
    QToolButton *button = WindowKit::flatButton(pTopo, name, hint, glyph);
    button->setGeometry(left, 4, 40, 40);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

void TfrmP::createTop()
{
    pTopo = WindowKit::raisedPanel<QFrame>(this, QStringLiteral("pTopo"), QRect(0, 0, Width, 50));
    WindowKit::setAccessibleRole(pTopo, QAccessible::ToolBar);

    btJogar = createButton(QStringLiteral("btJogar"), Texts::PlayHint,
                          QStringLiteral(":/art/play.svg"), 538, &TfrmP::btJogarClick);
    btParar = createButton(QStringLiteral("btParar"), Texts::StopHint,
                          QStringLiteral(":/art/stop.svg"), 536, &TfrmP::btPararClick);
    btSair = createButton(QStringLiteral("btSair"), Texts::ExitHint,
                         QStringLiteral(":/art/exit.svg"), 581, &TfrmP::btSairClick);
    btCheck = createButton(QStringLiteral("btCheck"), Texts::ListHint,
                          QStringLiteral(":/art/list.svg"), 492, &TfrmP::btCheckClick);
}

void TfrmP::createDisplay()
{
    pDisplay = WindowKit::raisedPanel<QLabel>(this, QStringLiteral("pDisplay"),
                                         QRect(0, 50, Width, 295));
    pDisplay->setText(Texts::ApplicationTitle);
    pDisplay->setFont(Look::tahoma(48, true));
}

void TfrmP::createGame()
{
    pJogo = WindowKit::raisedPanel<QFrame>(this, QStringLiteral("pJogo"), QRect(0, 50, Width, 295));

    // Frames first, pictures above them: each frame shows as a coloured
    // border around its flag.
    const int frameLeft[Quiz::OptionsPerQuestion] = {10, 154, 308, 472};
    const int pictureLeft[Quiz::OptionsPerQuestion] = {18, 163, 317, 481};
    for (int s = Quiz::OptionsPerQuestion - 1; s >= 0; --s) {
        auto *flagFrame = new FlagFrame(pJogo);
        flagFrame->setObjectName(QStringLiteral("Shape%1").arg(s + 1));
        flagFrame->setGeometry(frameLeft[s], 117, 138, 98);
        flagFrame->setColor(SkyBlueColor);
        Shape[std::size_t(s)] = flagFrame;
    }
    void (TfrmP::*clicks[Quiz::OptionsPerQuestion])() = {
        &TfrmP::Image1Click, &TfrmP::Image2Click, &TfrmP::Image3Click, &TfrmP::Image4Click};
    for (int s = 0; s < Quiz::OptionsPerQuestion; ++s) {
        auto *picture = new PictureBox(pJogo);
        picture->setObjectName(QStringLiteral("Image%1").arg(s + 1));
        picture->setAccessibleName(Texts::OptionName.arg(s + 1));
        picture->setGeometry(pictureLeft[s], 126, Catalogue::FlagImageList::Width,
                            Catalogue::FlagImageList::Height);
        connect(picture, &PictureBox::clicked, this, clicks[s]);
        Image[std::size_t(s)] = picture;
    }

    Label1 = new QLabel(Texts::WhichFlag, pJogo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(18, 10, 598, 33);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Look::tahoma(19, true));

    lbPais = new QLabel(Texts::DefaultCountry, pJogo);
    lbPais->setObjectName(QStringLiteral("lbPais"));
    lbPais->setGeometry(29, 51, 576, 50);
    lbPais->setAlignment(Qt::AlignCenter);
    lbPais->setFont(Look::tahoma(29, true));

    ntOK = WindowKit::flatButton(pJogo, QStringLiteral("ntOK"), Texts::OkHint,
                          QStringLiteral(":/art/ok.svg"));
    ntOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ntOK->setText(Texts::Ok);
    ntOK->setFont(Look::tahoma(16));
    ntOK->setGeometry(530, 231, 80, 40);
    connect(ntOK, &QToolButton::clicked, this, &TfrmP::ntOKClick);

    tRespostaF = WindowKit::raisedPanel<QLabel>(pJogo, QStringLiteral("tRespostaF"),
                                           QRect(162, 231, 233, 44));
    tRespostaF->setFont(Look::tahoma(16, true));
    tRespostaF->setAutoFillBackground(true);
    tRespostaF->hide();
}

// Creation: status texts, the totals, and the title screen with a fresh deal.
// A store that cannot be read is reported, but the player still gets the
// normal title screen and can play; the run's answers are counted as usual.
void TfrmP::FormCreate()
{
    panel[0]->setText(Texts::Credits);
    panel[1]->clear();
    panel[2]->clear();
    try {
        CriarTotais();
        LerTotais();
    } catch (const std::exception &error) {
        WindowKit::showError(error);
    }
    Reiniciar();
    m_game.counters().resetRun();
}

void TfrmP::CriarTotais()
{
    m_store.CriarTotais();
}

void TfrmP::LerTotais()
{
    m_store.LerTotais(m_game.counters());
}

void TfrmP::GravarTotais()
{
    m_store.GravarTotais(m_game.counters());
}

void TfrmP::Reiniciar()
{
    pDisplay->show();
    pJogo->hide();
    btParar->hide();
    btJogar->show();
    btCheck->show();
    m_game.Reiniciar();
}

void TfrmP::btJogarClick()
{
    if (!acceptsPlayer())
        return;
    pDisplay->hide();
    pJogo->show();
    btParar->show();
    btJogar->hide();
    btCheck->hide();
    for (FlagFrame *flagFrame : Shape)
        flagFrame->setColor(SkyBlueColor);
    for (PictureBox *picture : Image)
        picture->setChosen(false);

    const Quiz::Question question = m_game.showQuestion();
    for (std::size_t s = 0; s < Image.size(); ++s) {
        QImage flag;
        m_img2.GetBitmap(question.options[s], flag);
        Image[s]->setPicture(flag);
    }
    lbPais->setText(question.countryName);
}

void TfrmP::Image1Click() { RegistarResposta(1); }
void TfrmP::Image2Click() { RegistarResposta(2); }
void TfrmP::Image3Click() { RegistarResposta(3); }
void TfrmP::Image4Click() { RegistarResposta(4); }

// Picture n (slot n - 1) was clicked: the game counts it, right or wrong, and
// its frame turns yellow.
void TfrmP::RegistarResposta(int n)
{
    if (!m_game.choose(n - 1))
        return;
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        Shape[i]->setColor(int(i) == n - 1 ? YellowColor : SkyBlueColor);
        Image[i]->setChosen(int(i) == n - 1);
    }
}

void TfrmP::ntOKClick()
{
    if (!acceptsPlayer())
        return;
    panel[1]->setText(m_game.counters().runText());
    panel[2]->setText(m_game.counters().totalText());

    switch (m_game.confirm()) {
    case Quiz::Game::Answer::NoAnswer:
        showMessage(Texts::ChooseAnAnswer);
        break;
    case Quiz::Game::Answer::Right:
        startPause(true);
        break;
    case Quiz::Game::Answer::Wrong:
        startPause(false);
        break;
    }
}

// The banner goes up and the window waits, painting but taking no input.
void TfrmP::startPause(bool right)
{
    QPalette colors = tRespostaF->palette();
    colors.setColor(QPalette::Window, right ? GreenColor : RedColor);
    colors.setColor(QPalette::WindowText, Qt::white);
    tRespostaF->setPalette(colors);
    const QString &text = right ? Texts::RightAnswer : Texts::WrongAnswer;
    tRespostaF->setText(text);
    tRespostaF->show();
    WindowKit::announce(tRespostaF, text);

    m_state = State::Paused;
    qApp->installEventFilter(this);
    m_pause.start();
}

// The rest of OK, once the banner has been up for the pause: the next
// question, or the title screen and the end-of-game message. A way out the
// player asked for meanwhile comes first.
void TfrmP::endPause()
{
    if (m_state != State::Paused)
        return;
    qApp->removeEventFilter(this);
    m_state = State::Normal;

    tRespostaF->hide();
    const bool end = m_game.advance() == Quiz::Game::Next::GameOver;
    if (end)
        Reiniciar();
    else
        btJogarClick();

    if (carryOutPendingExit())
        return;
    if (end)
        showMessage(Texts::GameEnded);
}

// Carries out the Sair or close request held during the pause. Returns
// whether the window is now leaving.
bool TfrmP::carryOutPendingExit()
{
    const PendingExit pending = std::exchange(m_pendingExit, PendingExit::NoExit);
    if (pending == PendingExit::Quit)
        btSairClick();
    else if (pending == PendingExit::Close)
        close();
    return m_state == State::Leaving;
}

bool TfrmP::eventFilter(QObject *watched, QEvent *event)
{
    if (m_state != State::Paused || !WindowKit::isPlayerInput(event->type())
        || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() == this && event->type() == QEvent::KeyRelease)
        noteRelease(static_cast<QKeyEvent *>(event));
    // Sair is let through so that it can be held.
    return target->window() == this && target != btSair;
}

void TfrmP::btPararClick()
{
    if (acceptsPlayer())
        Reiniciar();
}

void TfrmP::btCheckClick()
{
    if (acceptsPlayer())
        frmLista().exec();
}

TfrmLista &TfrmP::frmLista()
{
    if (!m_frmLista)
        m_frmLista = new TfrmLista(m_img2, this);
    return *m_frmLista;
}

void TfrmP::keyPressEvent(QKeyEvent *event)
{
    // A key held down is one press, not a stream of answers; with Ctrl, Alt
    // or Meta it is meant for something else.
    const bool plain = !isHeldKey(event)
            && (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
    const bool confirms = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space;
    const int n = event->key() - Qt::Key_0;
    if (!plain || !acceptsPlayer()) {
        QWidget::keyPressEvent(event);
    } else if (pJogo->isVisible() && n >= 1 && n <= int(Image.size())) {
        Image[std::size_t(n - 1)]->click();
    } else if (pJogo->isVisible() && confirms) {
        ntOK->click();
    } else if (btJogar->isVisible() && confirms) {
        btJogar->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TfrmP::keyReleaseEvent(QKeyEvent *event)
{
    noteRelease(event);
    QWidget::keyReleaseEvent(event);
}

// X sends a key held down as release/press pairs that carry one timestamp,
// and Qt marks the press as a repeat only when the pair is already queued
// together; a real second press always comes later than the release.
bool TfrmP::isHeldKey(const QKeyEvent *event) const
{
    return event->isAutoRepeat()
        || (event->timestamp() != 0 && event->key() == m_releasedKey
            && event->timestamp() == m_releaseTime);
}

void TfrmP::noteRelease(const QKeyEvent *event)
{
    m_releasedKey = event->key();
    m_releaseTime = event->timestamp();
}

// Saves, then ends. When the store refuses, the error report shows why and
// the player stays in the game.
void TfrmP::btSairClick()
{
    if (m_state == State::Paused) {
        if (m_pendingExit == PendingExit::NoExit)
            m_pendingExit = PendingExit::Quit;
        return;
    }
    if (m_state == State::Leaving)
        return;
    try {
        GravarTotais();
    } catch (const std::exception &error) {
        WindowKit::showError(error);
        return;
    }
    leave();
}

void TfrmP::FormClose()
{
    GravarTotais();
}

// Refused until FormClose has saved: if the store refuses, the error report
// shows why and the window stays open.
void TfrmP::closeEvent(QCloseEvent *event)
{
    event->ignore();
    switch (m_state) {
    case State::Paused:
        if (m_pendingExit == PendingExit::NoExit)
            m_pendingExit = PendingExit::Close;
        return;
    case State::Leaving:
        event->accept();
        return;
    case State::Normal:
        try {
            FormClose();
        } catch (const std::exception &error) {
            WindowKit::showError(error);
            return;
        }
        event->accept();
        leave();
        return;
    }
}

void TfrmP::shutDown()
{
    if (m_state == State::Leaving)
        return;
    m_pause.stop();
    qApp->removeEventFilter(this);
    try {
        GravarTotais();
    } catch (const std::exception &error) {
        const Score::Counters &p = m_game.counters();
        std::fprintf(stderr,
                     "%s: %s (por gravar: %d respostas desta sessão, %d certas)\n",
                     qPrintable(Texts::ApplicationTitle), error.what(), int(p.RespostasSessao()),
                     int(p.CertasSessao()));
        std::fflush(stderr);
    }
    leave();
}

void TfrmP::leave()
{
    m_state = State::Leaving;
    Q_EMIT endRequested();
}

void TfrmP::showMessage(const QString &text)
{
    WindowKit::showMessageBox(QMessageBox::NoIcon, text);
}
