// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

class QIODevice;

namespace Score {

// Some values of the [General] section of an INI file held in memory, found
// line by line so that a damaged line costs only itself, and written back
// with every other byte of the file as it was.
//
// It reads what Qt's settings class reads for these values (the last line of
// a key wins; keys before any section, and sections named "General" in any
// case, are [General]; a UTF-8 byte-order mark, CR LF or CR line ends, spaces
// around "=", a quoted value, a ";" comment after it) and, where Qt's class
// gives up on the whole file, goes on: a line that is neither a section, a key
// nor a comment is skipped, and so is a "[" line without its "]".
class IniGeneral
{
public:
    // Looks for the lines of `keys` in `content`. Neither is copied: both
    // must outlive this object.
    IniGeneral(QByteArrayView content, QList<QByteArrayView> keys);

    // The text of the key's value, without the spaces around it, its quotes or
    // a comment after it; nothing when [General] has no line for the key.
    std::optional<QByteArrayView> value(QByteArrayView key) const;

    // Writes the whole content to `out` with each key's value replaced by
    // the matching text of `newValues` (in the order of the keys). A key without a
    // line gets one at the end of [General], or in a new [General] at the top.
    // Where `keepOld` is true for a key (in the order of the keys) that has a
    // line, that line as it was is kept above it as a comment ("; " and the
    // line), so a value that is replaced can still be read there.
    // Returns false as soon as a write falls short.
    bool write(QIODevice &out, const QList<QByteArray> &newValues,
               const QList<bool> &keepOld = {}) const;

private:
    struct Line
    {
        qsizetype lineStart = -1;
        qsizetype textEnd = -1;   // before the line end
        qsizetype valueStart = -1; // -1: no line for this key
        qsizetype valueEnd = -1;
    };

    void read();
    QByteArrayView lineEnd() const;

    QByteArrayView m_content;
    QList<QByteArrayView> m_keys;
    QList<Line> m_lines;       // one per key
    qsizetype m_start = 0;      // past a byte-order mark
    qsizetype m_generalEnd = -1;   // end of the last line in [General]; -1: none
    bool m_generalLacksLineEnd = false; // that line is the file's last and has no line end
};

} // namespace Score
