// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every text the player reads in the windows, in one place.
namespace Texts {

inline const QString ApplicationTitle = QStringLiteral("Quorbel Bandeiras");
inline const QString ListTitle = QStringLiteral("Quorbel Bandeiras | Lista");
inline const QString Credits = QStringLiteral("Quorbel Bandeiras \u00b7 Bandeiras de uso livre");
inline const QString WhichFlag = QStringLiteral("Qual é a bandeira de:");
inline const QString DefaultCountry = QStringLiteral("País");
inline const QString RightAnswer = QStringLiteral("Resposta Certa");
inline const QString WrongAnswer = QStringLiteral("Resposta Errada");
inline const QString ChooseAnAnswer = QStringLiteral("Tens de escolher uma resposta");
inline const QString GameEnded = QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo");
inline const QString Ok = QStringLiteral("OK");

// Names of the buttons, kept for accessibility; never shown as tooltips.
inline const QString PlayHint = QStringLiteral("Jogar");
inline const QString StopHint = QStringLiteral("Parar");
inline const QString ExitHint = QStringLiteral("Sair");
inline const QString ListHint = QStringLiteral("Lista");
inline const QString OkHint = QStringLiteral("Ok e Seguinte");

// What a screen reader says of the elements that show no text of their own.
// A flag option is named by its place, never by its country: that would give
// the answer away.
inline const QString OptionName = QStringLiteral("Bandeira %1");
// Read after a flag option's name: what the flag shows, then the question.
inline const QString OptionDescription = QStringLiteral("%1. Pergunta %2 de %3. %4 %5");
// The banner's verdict as it is read out, with this game's score so far.
inline const QString VerdictSpoken = QStringLiteral("%1. Pontuação: %2 de %3");
// The end of a game as it is read out, with the game's score.
inline const QString GameEndedSpoken = QStringLiteral("%1. Acertaste %2 de %3");
inline const QString SearchName = QStringLiteral("Pesquisar país");
// How many countries the list shows, read with the search box.
inline const QString ListedOne = QStringLiteral("1 país na lista");
inline const QString ListedMany = QStringLiteral("%1 países na lista");
inline const QString GridName = QStringLiteral("Bandeiras dos países");
inline const QString FlagOfName = QStringLiteral("Bandeira: %1");
inline const QString FlagColumn = QStringLiteral("Bandeira");
inline const QString CountryColumn = QStringLiteral("País");

} // namespace Texts
