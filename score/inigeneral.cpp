// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inigeneral.h"

#include <QIODevice>

namespace Score {

namespace {

// The three-byte UTF-8 byte-order mark; read starts past it, and write copies it back unchanged
// with the rest of the content.
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

bool isBlank(char c)
{
    // Only blanks inside a line: CR and LF never reach trim, because read cuts lines at them
    // first.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// [start, end) without the spaces at either end.
void trim(QByteArrayView text, qsizetype &start, qsizetype &end)
{
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
}

bool writeAll(QIODevice &out, QByteArrayView bytes)
{
    // An empty slice counts as written; otherwise a write that returns fewer bytes than asked, or
    // -1, is a failure.
    return bytes.isEmpty() || out.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

IniGeneral::IniGeneral(QByteArrayView content, QList<QByteArrayView> keys)
    : m_content(content)
    , m_keys(std::move(keys))
    , m_lines(m_keys.size())
{
    read();
}

void IniGeneral::read()
{
    const QByteArrayView t = m_content;
    const qsizetype n = t.size();
    m_start = t.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;

    bool inGeneral = true; // keys before any section are [General]'s
    qsizetype lineStart = m_start;
    while (lineStart < n) {
        qsizetype textEnd = lineStart;
        while (textEnd < n && t[textEnd] != '\n' && t[textEnd] != '\r')
            ++textEnd;
        qsizetype eol = textEnd;
        // CR LF is one two-byte line end, a lone CR or LF one byte: in "a=1\r\nb=2" the first line
        // has textEnd 3 and eol 5, and the last line, having no line end, has eol equal to
        // textEnd.
        if (eol < n)
            eol += (t[eol] == '\r' && eol + 1 < n && t[eol + 1] == '\n') ? 2 : 1;

        qsizetype a = lineStart;
        qsizetype b = textEnd;
        trim(t, a, b);
        const qsizetype equals = a < b ? t.sliced(a, b - a).indexOf('=') : -1;
        bool inGeneralSection = false;
        if (a == b || t[a] == ';') {
            // blank line or comment
        } else if (t[a] == '[') {
            const qsizetype closing = t.sliced(a, b - a).indexOf(']');
            // closing cannot be 0 because t[a] is '[', so only -1 fails; a damaged line leaves
            // inGeneral as it was.
            if (closing > 0) { // a "[" without its "]" is a damaged line, not a section
                qsizetype s = a + 1;
                qsizetype f = a + closing;
                trim(t, s, f);
                // A later section of any other name turns off key matching until a section named
                // General appears again.
                inGeneral = t.sliced(s, f - s).compare(QByteArrayView("general"), Qt::CaseInsensitive) == 0;
                inGeneralSection = inGeneral;
            }
        } else if (equals > 0 && inGeneral) {
            inGeneralSection = true;
            qsizetype ca = a;
            qsizetype cb = a + equals;
            trim(t, ca, cb);
            const QByteArrayView key = t.sliced(ca, cb - ca);
            for (qsizetype k = 0; k < m_keys.size(); ++k) {
                if (key != m_keys.at(k))
                    continue;
                qsizetype va = a + equals + 1;
                qsizetype vb = b;
                trim(t, va, vb);
                // A value that opens with a quote ends at the next quote, and whatever follows is
                // dropped: "\"a;b\" ; x" gives a;b. With no closing quote the value is read as
                // unquoted, opening quote included.
                const qsizetype quote = va < vb && t[va] == '"' ? t.sliced(va + 1, vb - va - 1).indexOf('"') : -1;
                if (quote >= 0) {
                    vb = va + 1 + quote;
                    ++va;
                } else {
                    // An unquoted value stops at the first ';' and is trimmed again: "7 ; best"
                    // gives 7.
                    const qsizetype comment = t.sliced(va, vb - va).indexOf(';');
                    if (comment >= 0)
                        vb = va + comment;
                    trim(t, va, vb);
                }
                m_lines[k] = {lineStart, textEnd, va, vb}; // the last line of a key wins
            }
        }
        // Blank and comment lines do not move m_generalEnd, so keys that write adds go right after
        // the last section or key line of [General], ahead of any comments that follow it.
        if (inGeneralSection) {
            m_generalEnd = eol;
            m_generalLacksLineEnd = eol == textEnd;
        }
        lineStart = eol;
    }
}

std::optional<QByteArrayView> IniGeneral::value(QByteArrayView key) const
{
    for (qsizetype k = 0; k < m_keys.size(); ++k) {
        const Line &line = m_lines.at(k);
        if (m_keys.at(k) == key && line.valueStart >= 0)
            return m_content.sliced(line.valueStart, line.valueEnd - line.valueStart);
    }
    return std::nullopt;
}

// The file's own line end: the first one it uses.
QByteArrayView IniGeneral::lineEnd() const
{
    // The first LF decides: a CR just before it means CR LF, no LF but some CR means CR, and
    // anything else means LF, including a file with no line end at all.
    const qsizetype end = m_content.indexOf('\n');
    if (end > 0 && m_content[end - 1] == '\r')
        return "\r\n";
    if (end < 0 && m_content.contains('\r'))
        return "\r";
    return "\n";
}

bool IniGeneral::write(QIODevice &out, const QList<QByteArray> &newValues,
                       const QList<bool> &keepOld) const
{
    Q_ASSERT(newValues.size() == m_keys.size());
    struct Replacement
    {
        qsizetype start;
        qsizetype end;
        QByteArray text;
    };
    QList<Replacement> replacements;
    QByteArray appendLine; // the lines of keys that have none yet
    const QByteArrayView eol = lineEnd();
    for (qsizetype k = 0; k < m_keys.size(); ++k) {
        const Line &line = m_lines.at(k);
        // A keepOld list shorter than the keys counts as false for the keys past its end.
        if (line.valueStart >= 0 && k < keepOld.size() && keepOld.at(k)) {
            const QByteArray old = m_content.sliced(line.lineStart, line.textEnd - line.lineStart).toByteArray();
            // An insertion (start equals end) at the start of the key's line, so nothing is
            // removed: "best=7" with new value 9 becomes "; best=7" followed by "best=9".
            replacements.append({line.lineStart, line.lineStart, "; " + old + eol.toByteArray()});
        }
        // Only the bytes between the value's ends are replaced, so the key, the spaces around "=",
        // the quotes and a trailing comment stay as they were.
        if (line.valueStart >= 0)
            replacements.append({line.valueStart, line.valueEnd, newValues.at(k)});
        else
            appendLine += m_keys.at(k).toByteArray() + '=' + newValues.at(k) + eol.toByteArray();
    }
    if (!appendLine.isEmpty()) {
        if (m_generalEnd >= 0) {
            // Without this the first added key would run on from the text of the last [General]
            // line, which has no line end.
            if (m_generalLacksLineEnd)
                appendLine.prepend(eol.toByteArray());
            replacements.append({m_generalEnd, m_generalEnd, appendLine});
        } else {
            QByteArray section = "[General]" + eol.toByteArray() + appendLine;
            // A blank line separates the new section from what follows, but an empty file, or one
            // holding only the byte-order mark, gets none.
            if (m_start < m_content.size())
                section += eol.toByteArray(); // a blank line before what was there
            replacements.append({m_start, m_start, section});
        }
    }
    // A value ends at most where its line does, so an insertion at a line's
    // end never comes before a change inside that line.
    std::stable_sort(replacements.begin(), replacements.end(),
                     [](const Replacement &x, const Replacement &y) { return x.start < y.start; });

    // Copies the bytes up to each replacement as they are, writes its text, then resumes past its
    // [start, end) range.
    qsizetype done = 0;
    for (const Replacement &replacement : std::as_const(replacements)) {
        if (!writeAll(out, m_content.sliced(done, replacement.start - done))
            || !writeAll(out, replacement.text))
            return false;
        done = replacement.end;
    }
    return writeAll(out, m_content.sliced(done));
}

} // namespace Score
