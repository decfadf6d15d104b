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

} // namespace Textos
