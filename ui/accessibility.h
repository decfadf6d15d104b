// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace WindowKit {

// Teaches screen readers the parts of the windows that are painted rather
// than standard widgets: each flag option is a check box that can be pressed and
// says whether it is the chosen one, the coloured frames behind the flags are
// decoration, left out, and plain widgets read as what setAccessibleRole says
// they are (each window states its own). Call once, before the first window
// is shown.
void installAccessibility();

// Has screen readers take the plain widget w for what it is on screen (a
// window, its tool bar, its status bar) rather than an anonymous frame. Call
// right after making w, before anything asks about it.
void setAccessibleRole(QWidget *w, QAccessible::Role role);

// Has a screen reader read text out now, as the name of widget w (the banner
// that says whether an answer was right), by giving w the focus. w must be
// on screen; the caller moves the focus on when w goes.
void announce(QWidget *w, const QString &text);

} // namespace WindowKit
