// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace WindowKit {

// Centres a top-level window, its frame included, on the work area of its
// screen. A window manager draws the frame only once the window is on screen,
// so until then the frame of the window it belongs to stands in for its own,
// and the window is centred once more when it first appears, if its real
// frame puts it off centre.
void centreOnScreen(QWidget *window);

} // namespace WindowKit
