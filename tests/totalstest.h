// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the totals store tests share: a temporary config folder that the real
// store is pointed at, the store's file read and written as bytes, and a way
// to make a path refuse writes.

#include "score/counters.h"
#include "score/storeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

inline const QString ReadAnswersFailure = QStringLiteral("Failed to get data for 'TotalRespostas'");
inline const QString WriteFailure = QStringLiteral("Failed to set data for 'TotalRespostas'");

// Answers as the player clicks them: 'C' a right flag, 'E' a wrong one.
inline void answer(Score::Counters &counters, const QString &answers)
{
    for (const QChar r : answers)
        counters.record(r == u'C');
}

// The text of the StoreError that `passo` throws, or "(no error)".
template <typename Step>
QString errorOf(Step step)
{
    try {
        step();
    } catch (const Score::StoreError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("(no error)");
}

// Makes a file or folder refuse writes for as long as it lives, root included:
// root ignores permission bits, so it gets the immutable attribute instead.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_path(path)
        , m_root(::geteuid() == 0)
        , m_permissions(QFile::permissions(path))
    {
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions & ~(QFile::WriteOwner | QFile::WriteUser
                                                              | QFile::WriteGroup | QFile::WriteOther));
    }
    ~ReadOnlyFile() { undo(); }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Whether writes really are refused here (chattr may be missing, or the
    // file system may not know the attribute).
    bool refuses() const
    {
        if (QFileInfo(m_path).isDir()) {
            QFile probe(m_path + QStringLiteral("/sonda"));
            const bool opened = probe.open(QIODevice::WriteOnly);
            if (opened)
                probe.remove();
            return !opened;
        }
        QFile filePath(m_path);
        return !filePath.open(QIODevice::ReadWrite);
    }

    void undo()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }

private:
    QString m_path;
    bool m_root;
    QFile::Permissions m_permissions;
    bool m_done = false;
};

// A temporary folder standing in for the user's config folder while it lives.
class TestFolder
{
public:
    TestFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    bool isValidValue() const { return m_folder.isValid(); }

    // Where the store's file must be.
    QString filePath() const { return m_folder.path() + QStringLiteral("/Quorbel/Quorbel Bandeiras.conf"); }
    QString fileFolder() const { return QFileInfo(filePath()).absolutePath(); }
    // The lock file a copy of the game holds while it saves.
    QString lockFile() const { return filePath() + QStringLiteral(".totais.lock"); }

    void write(const QByteArray &content) const
    {
        QVERIFY(QDir().mkpath(fileFolder()));
        QFile f(filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }

    QByteArray content() const
    {
        QFile f(filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // The "name=value" lines of the [General] section on disk, for files
    // without damage.
    QMap<QByteArray, QByteArray> values() const
    {
        QMap<QByteArray, QByteArray> values;
        QByteArray section = "[General]";
        for (const QByteArray &line : content().split('\n')) {
            if (line.startsWith('['))
                section = line.trimmed();
            const qsizetype equals = line.indexOf('=');
            if (section == "[General]" && equals > 0)
                values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
        return values;
    }

private:
    QTemporaryDir m_folder;
};
