// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the main-window tests share: for each test, the real totals store in a
// temporary config folder, and the main window made on it as the program
// makes it. A window must go before the bench it was opened on.

#include "totaisteste.h"
#include "catalogue/flagimagelist.h"
#include "score/totaisstore.h"
#include "ui/ubandeira.h"

#include <memory>
#include <utility>

struct Bancada
{
    PastaDeTeste pasta; // first: it points the store at its folder
    Score::TotaisStore store;

    // The main window on this store, shown: img2's pictures, decks dealt by
    // fonte, the right/wrong banner up for pausaMs.
    std::unique_ptr<TfrmP> abrir(const Catalogue::FlagImageList &img2,
                                 Quiz::Jogo::FonteAleatoria fonte, int pausaMs)
    {
        auto janela = std::make_unique<TfrmP>(store, img2, std::move(fonte), pausaMs);
        janela->show();
        return janela;
    }
};
