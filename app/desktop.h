// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the running program one with its installed launcher and the desktop's
// language: the windows carry the application id that names the launcher,
// the icon and the metainfo, so docks and task bars group them with it; and
// the toolkit's own texts (context menus, standard buttons) are in European
// Portuguese like the rest of the game. The program's own texts do not go
// through the translator and stay as they are.
// Needs the QApplication; call it before the first window is made.
void integrateWithDesktop();

// On a Wayland desktop that also runs an X server for older programs
// (XWayland), the game runs through X unless the player chose a platform
// (QT_QPA_PLATFORM, -platform). Qt draws its own title bar on Wayland, with a
// maximize button on the game's fixed-size windows; some compositors answer
// it with a size the window cannot take, and the connection ends with a
// protocol error, taking the run's answers with it. Under X the window manager
// knows the windows' size is fixed.
// Call it before the QApplication is made.
void choosePlatform(int argc, char *argv[]);
