// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QLockFile;
class QSaveFile;

namespace Score {

class IniGeneral;
class Counters;

// The two all-time totals in the user's own settings file: the one QSettings
// uses in native format, user scope, for organisation "Quorbel" and
// application "Quorbel Bandeiras" (on Linux Quorbel/Quorbel Bandeiras.conf in
// the XDG config folder), which stays readable by QSettings. The store reads
// and writes that file itself, so that a damaged line costs only that line and
// a write that falls short is seen. This class alone spells the value names,
// the file and the error texts. Every failure throws StoreError with the text
// the player sees; nothing here catches one.
class TotalsStore
{
public:
    // The real store, wherever QSettings puts the user's settings.
    TotalsStore();

    // Creates the store with both totals at 0 when its file is missing. An
    // existing file is left untouched, whatever it holds or lacks.
    void CriarTotais();

    // Sets the counters' totals from the store and remembers them as this
    // run's starting point. A count of right answers that cannot be read
    // starts at 0, a count of answers at the right answers read. Both totals
    // are read, whatever else the file holds; then the first failure, if any,
    // is thrown.
    void LerTotais(Counters &counters);

    // Saves what the store holds now plus this run's answers since LerTotais,
    // so two copies of the game running together both keep their answers.
    // Every other line of the file is kept, and so is the old line of a value
    // that could not be read, as a comment above the new one. A run that
    // counted nothing since then writes nothing. On success the counters' totals
    // become the written values. On failure (a lock held for more than about
    // two seconds, or see waitAsLongAsALockCanLive; a write that falls short, a file that cannot be read) the
    // store's file is unchanged, and a later call counts nothing twice.
    void GravarTotais(Counters &counters);

    // From now on a save that meets another copy's lock waits as long as that
    // lock can be live (past the age at which a lock counts as left over)
    // instead of the player's short wait: for endings where nobody waits on
    // the window (a stop signal, the session's end), when giving up would
    // lose the run's answers.
    void waitAsLongAsALockCanLive();

    // Path of the store's file.
    QString fileName() const { return m_fileName; }

private:
    QString lockFileName() const;
    void lock(QLockFile &lockFile) const;
    bool keepOwner(QSaveFile &out) const;
    void write(const IniGeneral &ini, qint32 answers, qint32 rightAnswers,
               const QList<bool> &keepOld = {}) const;

    QString m_fileName;
    int m_lockWaitMs;
    // The totals as LerTotais loaded them or GravarTotais last wrote them.
    qint32 m_baseAnswers = 0;
    qint32 m_baseRight = 0;
};

} // namespace Score
