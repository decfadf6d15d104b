// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class QLockFile;

namespace Score {

class IniGeral;
class Placar;

// The two all-time totals in the user's own settings file: the one QSettings
// uses in native format, user scope, for organisation "Quorbel" and
// application "Quorbel Bandeiras" (on Linux Quorbel/Quorbel Bandeiras.conf in
// the XDG config folder), which stays readable by QSettings. The store reads
// and writes that file itself, so that a damaged line costs only that line and
// a write that falls short is seen. This class alone spells the value names,
// the file and the error texts. Every failure throws StoreError with the text
// the player sees; nothing here catches one.
class TotaisStore
{
public:
    // The real store, wherever QSettings puts the user's settings.
    TotaisStore();

    // Creates the store with both totals at 0 when its file is missing. An
    // existing file is left untouched, whatever it holds or lacks.
    void CriarTotais();

    // Sets the placar's totals from the store and remembers them as this
    // run's starting point. A count of right answers that cannot be read
    // starts at 0, a count of answers at the right answers read. Both totals
    // are read, whatever else the file holds; then the first failure, if any,
    // is thrown.
    void LerTotais(Placar &placar);

    // Saves what the store holds now plus this run's answers since LerTotais,
    // so two copies of the game running together both keep their answers.
    // Every other line of the file is kept. On success the placar's totals
    // become the written values. On failure (a lock held for more than about
    // two seconds, a write that falls short, a file that cannot be read) the
    // store's file is unchanged, and a later call counts nothing twice.
    void GravarTotais(Placar &placar);

    // Path of the store's file.
    QString fileName() const { return m_ficheiro; }

private:
    QString nomeTrinco() const;
    void trancar(QLockFile &trinco) const;
    void escrever(const IniGeral &ini, qint32 respostas, qint32 certas) const;

    QString m_ficheiro;
    // The totals as LerTotais loaded them or GravarTotais last wrote them.
    qint32 m_baseRespostas = 0;
    qint32 m_baseCertas = 0;
};

} // namespace Score
