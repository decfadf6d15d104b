// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace Ui {

// The program's error report: an error that escapes what the player asked
// for is shown in a message box captioned with the program's name, with the
// error icon and one OK button, and the program goes on.
void mostrarErro(QWidget *parent, const QString &mensagem);

// The text the report shows: a full stop is added when the last character
// comes after the full stop in code order, so "...'" and "..." get none.
QString textoDoErro(const QString &mensagem);

} // namespace Ui
