// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score/totaisstore.h"

#include <QObject>

#include <memory>

class TfrmP;
class TfrmLista;
class SinaisDeTerminar;

// The running program: its look, the totals store, the main window and then
// the list window (which borrows the main window's flags), and the ways out.
// Needs a QApplication with the organisation and application names set.
class Programa : public QObject
{
    Q_OBJECT

public:
    Programa();
    ~Programa() override;

    TfrmP &frmP() { return *m_frmP; }
    TfrmLista &frmLista() { return *m_frmLista; }

    // Shows the main window centred on the screen, on its title screen.
    void mostrar();

private:
    void gravarAoTerminar();

    Score::TotaisStore m_store;
    std::unique_ptr<TfrmP> m_frmP;
    TfrmLista *m_frmLista = nullptr; // owned by frmP
    std::unique_ptr<SinaisDeTerminar> m_sinais;
};
