// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one temporary folder of the tests: it stands in for the user's config
// folder while it lives, so the real totals store (and the real program, given
// it as XDG_CONFIG_HOME) keeps its file there. The store's file is read and
// written as bytes, as another program would see it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

class TestFolder
{
public:
    TestFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    bool isValid() const { return m_folder.isValid(); }

    // The folder itself, where the user's config folder would be.
    QString path() const { return m_folder.path(); }
    // Where the store's file must be.
    QString filePath() const { return m_folder.path() + QStringLiteral("/Quorbel/Quorbel Bandeiras.conf"); }
    QString fileFolder() const { return QFileInfo(filePath()).absolutePath(); }
    // The lock file a copy of the game holds while it saves.
    QString lockFile() const { return filePath() + QStringLiteral(".totais.lock"); }

    // This machine's environment with the config folder moved here, for the
    // real program to keep its store in this folder.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path());
        return env;
    }

    void write(const QByteArray &content) const
    {
        QVERIFY(QDir().mkpath(fileFolder()));
        QFile f(filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }

    // A store holding these two totals, as an earlier run left it.
    void storeTotals(const QByteArray &answers, const QByteArray &rightAnswers) const
    {
        write("[General]\nTotalRespostas=" + answers + "\nTotalRespostasCertas=" + rightAnswers + "\n");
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

    // The two totals on disk: answers, then right answers.
    QPair<QString, QString> totals() const
    {
        const auto v = values();
        return {QString::fromUtf8(v.value("TotalRespostas")),
                QString::fromUtf8(v.value("TotalRespostasCertas"))};
    }

private:
    QTemporaryDir m_folder;
};
