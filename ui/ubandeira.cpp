// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ubandeira.h"

#include "catalogue/countries.h"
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
    // Reached by Tab for screen readers, never by a click; no mark is drawn.
    button->setFocusPolicy(Qt::TabFocus);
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
    // Takes the focus during the pause, so that a screen reader reads out
    // the verdict (see startPause).
    tRespostaF->setFocusPolicy(Qt::TabFocus);
    tRespostaF->hide();

    // Tab goes through the flags, then the tool bar.
    QWidget *order[] = {Image[0], Image[1], Image[2], Image[3], btJogar, btParar, btCheck, btSair};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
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
    btJogar->show();
    btCheck->show();
    // Jogar has the focus before the game's panel goes, so that a screen
    // reader hears of no element in between.
    btJogar->setFocus(Qt::OtherFocusReason);
    pDisplay->show();
    pJogo->hide();
    btParar->hide();
    m_game.Reiniciar();
}

void TfrmP::btJogarClick()
{
    if (!acceptsPlayer())
        return;
    for (FlagFrame *flagFrame : Shape)
        flagFrame->setColor(SkyBlueColor);
    for (PictureBox *picture : Image)
        picture->setChosen(false);

    // Each flag reads what it shows and the question, so a screen reader
    // says the question wherever the player lands.
    const Quiz::Question question = m_game.showQuestion();
    for (std::size_t s = 0; s < Image.size(); ++s) {
        QImage flag;
        m_img2.GetBitmap(question.options[s], flag);
        Image[s]->setPicture(flag);
        Image[s]->setAccessibleDescription(Texts::OptionDescription.arg(
            Catalogue::flagDescription(question.options[s]), QString::number(m_game.Pergunta() + 1),
            QString::number(Quiz::Game::QuestionsPerGame), Texts::WhichFlag, question.countryName));
    }
    lbPais->setText(question.countryName);

    pDisplay->hide();
    pJogo->show();
    btParar->show();
    // The new question starts on flag 1 (and before Jogar goes, so no other
    // element is read out in between).
    Image[0]->setFocus(Qt::OtherFocusReason);
    btJogar->hide();
    btCheck->hide();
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
    WindowKit::announce(tRespostaF, Texts::VerdictSpoken.arg(text).arg(m_game.score())
                                        .arg(m_game.confirmed()));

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

    const bool end = m_game.advance() == Quiz::Game::Next::GameOver;
    const QString ended = Texts::GameEndedSpoken.arg(Texts::GameEnded).arg(m_game.score())
                              .arg(Quiz::Game::QuestionsPerGame);
    // The next element takes the focus from the banner before it goes.
    if (end)
        Reiniciar();
    else
        btJogarClick();
    tRespostaF->hide();

    if (carryOutPendingExit())
        return;
    if (end)
        showMessage(Texts::GameEnded, ended);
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
    const int key = event->key();
    const bool confirms = key == Qt::Key_Return || key == Qt::Key_Enter;
    const int n = key - Qt::Key_0;
    const bool onQuestion = pJogo->isVisible();
    const int focused = focusedOption();
    int step = 0;
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        step = -1;
    else if (key == Qt::Key_Right || key == Qt::Key_Down)
        step = 1;

    if (!plain || !acceptsPlayer()) {
        QWidget::keyPressEvent(event);
    } else if (onQuestion && n >= 1 && n <= int(Image.size())) {
        // Chosen first, then focused: the screen reader reads it as chosen.
        PictureBox *picture = Image[std::size_t(n - 1)];
        picture->click();
        picture->setFocus(Qt::OtherFocusReason);
    } else if (onQuestion && step != 0) {
        const int count = int(Image.size());
        const int next = focused < 0 ? 0 : (focused + step + count) % count;
        Image[std::size_t(next)]->setFocus(Qt::OtherFocusReason);
    } else if (onQuestion && key == Qt::Key_Space && focused >= 0) {
        Image[std::size_t(focused)]->click();
    } else if (confirms && focusWidget() && focusWidget()->parentWidget() == pTopo) {
        static_cast<QToolButton *>(focusWidget())->click();
    } else if (onQuestion && (confirms || key == Qt::Key_Space)) {
        ntOK->click();
    } else if (btJogar->isVisible() && (confirms || key == Qt::Key_Space)) {
        btJogar->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

int TfrmP::focusedOption() const
{
    for (std::size_t s = 0; s < Image.size(); ++s)
        if (Image[s]->hasFocus())
            return int(s);
    return -1;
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
    saveQuietly();
    leave();
}

void TfrmP::saveQuietly()
{
    if (m_state == State::Leaving)
        return;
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
}

void TfrmP::leave()
{
    m_state = State::Leaving;
    Q_EMIT endRequested();
}

void TfrmP::showMessage(const QString &text, const QString &spoken)
{
    WindowKit::showMessageBox(QMessageBox::NoIcon, text, spoken);
}
