// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the main-window tests share: for each test, the real totals store in a
// temporary config folder, and the main window made on it as the program
// makes it. A window must go before the bench it was opened on.

#include "testfolder.h"
#include "catalogue/flagimagelist.h"
#include "score/totalsstore.h"
#include "ui/ubandeira.h"

#include <memory>
#include <utility>

struct Bench
{
    TestFolder folder; // first: it points the store at its folder
    Score::TotalsStore store;

    // The main window on this store, shown: img2's pictures, decks dealt by
    // source, the right/wrong banner up for pauseMs.
    std::unique_ptr<TfrmP> open(const Catalogue::FlagImageList &img2,
                                 Quiz::Game::RandomSource source, int pauseMs)
    {
        auto window = std::make_unique<TfrmP>(store, img2, std::move(source), pauseMs);
        window->show();
        return window;
    }
};
