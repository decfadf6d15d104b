// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programa.h"

#include "app/sinaisdeterminar.h"
#include "ui/acessibilidade.h"
#include "ui/centrar.h"
#include "ui/estilo.h"
#include "ui/fontes.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QSessionManager>

Programa::Programa()
    : m_img2(qApp->devicePixelRatio())
{
    // First of all, so a stop signal is never lost, even during start-up.
    m_sinais = std::make_unique<SinaisDeTerminar>();
    connect(m_sinais.get(), &SinaisDeTerminar::recebido, this, &Programa::terminar);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { terminar(); });
    // QCoreApplication::quit() (the platform's request to end) would close
    // every window and run their close handlers; it ends as a signal does.
    qApp->installEventFilter(this);

    // The program ends when the player leaves, not when a window hides.
    qApp->setQuitOnLastWindowClosed(false);
    Ui::carregarFontes();
    // The windows' own font is the program's: message boxes speak as the
    // windows do, and no second face is loaded at start-up for widgets that
    // set a font of their own only later.
    QApplication::setFont(Ui::tahoma(11));
    Ui::aplicarEstilo(QStringLiteral("Sky"));
    Ui::instalarAcessibilidade();

    m_frmP = std::make_unique<TfrmP>(m_store, m_img2);
    // The list window is made when Lista first opens it, not here: the title
    // screen does not wait for a window the player may never open.
    m_frmP->setFrmLista([this] { return &frmLista(); });
    // Queued: a request made before the event loop runs is still in the
    // queue when it starts.
    connect(m_frmP.get(), &TfrmP::fimPedido, this, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    if (m_aTerminar)
        m_frmP->terminar(); // a stop signal came while start-up showed an error
}

Programa::~Programa()
{
    qApp->removeEventFilter(this);
}

void Programa::terminar()
{
    m_aTerminar = true;
    if (m_frmP) {
        m_frmP->terminar();
        return;
    }
    // Still starting, inside an error box: close it now; the totals are saved
    // as soon as the main window exists.
    QCoreApplication::exit(0);
}

bool Programa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit) {
        terminar();
        return true;
    }
    return false;
}

TfrmLista &Programa::frmLista()
{
    if (!m_frmLista)
        m_frmLista = new TfrmLista(m_img2, m_frmP.get());
    return *m_frmLista;
}

void Programa::mostrar()
{
    if (m_aTerminar)
        return;
    Ui::centrarNoEcra(m_frmP.get());
    m_frmP->show();
}
