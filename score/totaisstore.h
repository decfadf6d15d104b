// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class QLockFile;

namespace Score {

class Placar;

// The two all-time totals in the user's own settings store: QSettings in
// native format, user scope, organisation "Quorbel", application
// "Quorbel Bandeiras" (on Linux the file Quorbel/Quorbel Bandeiras.conf in the
// XDG config folder). This class alone spells the value names, the file and
// the error texts. Every failure throws StoreError with the text the player
// sees; nothing here catches one.
class TotaisStore
{
public:
    // The real store, wherever QSettings puts the user's settings.
    TotaisStore();

    // Creates the store with both totals at 0 when its file is missing. An
    // existing file is left untouched, whatever it holds or lacks.
    void CriarTotais();

    // Sets the placar's totals from the store, 0 for a total that cannot be
    // read, and remembers them as this run's starting point. Both totals are
    // read; then the first failure, if any, is thrown.
    void LerTotais(Placar &placar);

    // Saves what the store holds now plus this run's answers since LerTotais,
    // so two copies of the game running together both keep their answers.
    // On success the placar's totals become the written values. On failure
    // the store's file is unchanged, and a later call counts nothing twice.
    void GravarTotais(Placar &placar);

    // Path of the store's file.
    QString fileName() const { return m_ficheiro; }

private:
    QString nomeTrinco() const;
    void trancar(QLockFile &trinco) const;
    void escrever(qint32 respostas, qint32 certas) const;

    QString m_ficheiro;
    // The totals as LerTotais loaded them or GravarTotais last wrote them.
    qint32 m_baseRespostas = 0;
    qint32 m_baseCertas = 0;
};

} // namespace Score
