// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "app/stopsignals.h"
#include "ui/accessibility.h"
#include "ui/centre.h"
#include "ui/style.h"
#include "look/fonts.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdlib>

namespace {

// The program that runs, for an ending that leaves through exit() without
// returning to main(): Qt's X11 platform calls exit(1) when the connection to
// the display breaks (the X server ends at a log-out without a session
// manager, a forwarded connection drops).
Program *running = nullptr;

extern "C" void saveAtExit()
{
    if (running)
        running->saveBeforeExit();
}

} // namespace

Program::Program()
    : m_img2(qApp->devicePixelRatio())
{
    static const bool exitHandled = std::atexit(saveAtExit) == 0;
    Q_UNUSED(exitHandled);
    running = this;
    // First of all, so a stop signal is never lost, even during start-up.
    m_stopSignals = std::make_unique<StopSignals>();
    connect(m_stopSignals.get(), &StopSignals::received, this, &Program::shutDown);
    // The session asks for a save both at a checkpoint and before it ends:
    // the game saves and goes on; the end itself comes as the quit event.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
        if (m_frmP)
            m_frmP->saveQuietly();
    });
    // QCoreApplication::quit() (the platform's request to end) would close
    // every window and run their close handlers; it ends as a signal does.
    qApp->installEventFilter(this);

    // The program ends when the player leaves, not when a window hides.
    qApp->setQuitOnLastWindowClosed(false);
    Look::loadFonts();
    // The windows' own font is the program's: message boxes speak as the
    // windows do, and no second face is loaded at start-up for widgets that
    // set a font of their own only later.
    QApplication::setFont(Look::tahoma(11));
    WindowKit::applyStyle(QStringLiteral("Sky"));
    WindowKit::installAccessibility();

    m_frmP = std::make_unique<TfrmP>(m_store, m_img2);
    // Queued: a request made before the event loop runs is still in the
    // queue when it starts.
    connect(m_frmP.get(), &TfrmP::endRequested, this, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    if (m_ending)
        m_frmP->shutDown(); // a stop signal came while start-up showed an error
}

Program::~Program()
{
    if (running == this)
        running = nullptr;
    qApp->removeEventFilter(this);
}

// No event loop runs any more and the display may be gone: only the store is
// written, as a stop signal would have it, and nothing is shown.
void Program::saveBeforeExit()
{
    m_store.waitAsLongAsALockCanLive();
    if (m_frmP)
        m_frmP->saveQuietly();
}

void Program::shutDown()
{
    m_ending = true;
    m_store.waitAsLongAsALockCanLive();
    if (m_frmP) {
        m_frmP->shutDown();
        return;
    }
    // Still starting, inside an error box: close it now; the totals are saved
    // as soon as the main window exists.
    QCoreApplication::exit(0);
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit) {
        shutDown();
        return true;
    }
    return false;
}

void Program::show()
{
    if (m_ending)
        return;
    WindowKit::centreOnScreen(m_frmP.get());
    m_frmP->show();
}
