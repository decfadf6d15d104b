// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programa.h"

#include "app/sinaisdeterminar.h"
#include "ui/estilo.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

Programa::Programa()
{
    // The program ends when the player leaves, not when a window hides.
    qApp->setQuitOnLastWindowClosed(false);

    Ui::aplicarEstilo(QStringLiteral("Sky"));

    // Endings the player did not ask for in the window still keep the answers:
    // a logout, a shutdown or Ctrl+C saves the totals and ends cleanly.
    m_sinais = std::make_unique<SinaisDeTerminar>();
    connect(m_sinais.get(), &SinaisDeTerminar::recebido, this, [this] {
        gravarAoTerminar();
        QCoreApplication::quit();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { gravarAoTerminar(); });

    m_frmP = std::make_unique<TfrmP>(m_store);
    m_frmLista = new TfrmLista(m_frmP->img2(), m_frmP.get());
    m_frmP->setFrmLista(m_frmLista);
    connect(m_frmP.get(), &TfrmP::fimPedido, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

Programa::~Programa() = default;

void Programa::gravarAoTerminar()
{
    if (m_frmP)
        m_frmP->gravarAoTerminar();
}

void Programa::mostrar()
{
    const QRect ecra = m_frmP->screen()->availableGeometry();
    m_frmP->move(ecra.center() - m_frmP->rect().center());
    m_frmP->show();
}
