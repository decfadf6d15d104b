// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one launch of the start-up benchmark shows, and how it reports.
enum class Kind {
    Bare,        // bare main-window-sized window, empty: prints "painted"
    WithText,    // the same with a line of text: prints "painted"
    Game,        // the game's title screen: prints "painted"
    MemoryFloor, // the floor's windows, stage by stage: prints "rss STAGE KB"
    MemoryGame,  // the game, stage by stage: prints "rss STAGE KB"
};

// Starts the application, runs the kind's steps and returns once they are done.
int oneLaunch(int argc, char *argv[], Kind kind);
