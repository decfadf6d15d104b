// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

#include <exception>

namespace WindowKit {

// A plain modal message box of the program: captioned with the program's
// name, one button, centred on the screen, and owned by the window the player
// is using (so it has no task-bar entry of its own). Returns when it is closed.
// spoken, when given, is what screen readers read in place of text.
void showMessageBox(QMessageBox::Icon icon, const QString &text, const QString &spoken = {});

// The program's error report: an error that escapes what the player asked
// for is shown with the error icon and one OK button, and the program goes on.
void showError(const QString &message);
// The same for an exception caught where it happened: its what(), as UTF-8.
void showError(const std::exception &error);

// The text the report shows: a full stop is added when the last character
// comes after the full stop in code order, so "...'" and "..." get none.
QString errorText(const QString &message);

} // namespace WindowKit
