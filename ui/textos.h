// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every text the player reads in the windows, in one place.
namespace Textos {

inline const QString TituloAplicacao = QStringLiteral("Quorbel Bandeiras");
inline const QString TituloLista = QStringLiteral("Quorbel Bandeiras | Lista");
inline const QString Creditos = QStringLiteral("Quorbel Bandeiras \u00b7 Bandeiras de uso livre");
inline const QString QualBandeira = QStringLiteral("Qual é a bandeira de:");
inline const QString PaisPorOmissao = QStringLiteral("País");
inline const QString RespostaCerta = QStringLiteral("Resposta Certa");
inline const QString RespostaErrada = QStringLiteral("Resposta Errada");
inline const QString EscolheResposta = QStringLiteral("Tens de escolher uma resposta");
inline const QString JogoTerminado = QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo");
inline const QString Ok = QStringLiteral("OK");

// Names of the buttons, kept for accessibility; never shown as tooltips.
inline const QString DicaJogar = QStringLiteral("Jogar");
inline const QString DicaParar = QStringLiteral("Parar");
inline const QString DicaSair = QStringLiteral("Sair");
inline const QString DicaLista = QStringLiteral("Lista");
inline const QString DicaOk = QStringLiteral("Ok e Seguinte");

// What a screen reader says of the elements that show no text of their own.
// A flag option is named by its place, never by its country: that would give
// the answer away.
inline const QString NomeOpcao = QStringLiteral("Bandeira %1");
inline const QString NomePesquisa = QStringLiteral("Pesquisar país");
inline const QString NomeGrelha = QStringLiteral("Bandeiras dos países");
inline const QString NomeBandeiraDe = QStringLiteral("Bandeira: %1");
inline const QString ColunaBandeira = QStringLiteral("Bandeira");
inline const QString ColunaPais = QStringLiteral("País");

} // namespace Textos
