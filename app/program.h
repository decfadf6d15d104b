// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/flagimagelist.h"
#include "score/totalsstore.h"

#include <QObject>

#include <memory>

class TfrmP;
class StopSignals;

// The running program: its fonts and look, the totals store, the flag
// pictures, the main window (which makes its list window when Lista first
// opens it) and the ways out.
// Needs a QApplication with the organisation and application names set.
//
// Ways out: Sair and the main window's close box save the totals once and end
// the event loop (QCoreApplication::exit, which closes no window, so nothing
// saves twice). A stop signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT), the session's end and
// an application-wide quit save once without asking anything and end always,
// even when the save fails. Any other ending that passes through exit()
// (the display's connection breaking) saves what is unsaved on its way out.
// The session's request to save (a checkpoint, or
// the step before it ends) saves and goes on. A stop signal that comes while start-up still
// shows an error box closes that box and ends the program as soon as the main
// window exists, after saving.
class Program : public QObject
{
    Q_OBJECT

public:
    Program();
    ~Program() override;

    TfrmP &frmP() { return *m_frmP; }

    // Shows the main window centred on the screen, on its title screen; does
    // nothing when the program is already ending.
    void show();

    // Saves what the run has not saved yet, without any dialog: for an ending
    // through exit() that never returns to the event loop. The running
    // program does it by itself at such an ending.
    void saveBeforeExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shutDown();

    // Declared first, destroyed last: both windows use the pictures.
    Catalogue::FlagImageList m_img2;
    Score::TotalsStore m_store;
    std::unique_ptr<StopSignals> m_stopSignals;
    std::unique_ptr<TfrmP> m_frmP;
    bool m_ending = false;
};
