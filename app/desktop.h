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
