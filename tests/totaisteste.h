// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the totals store tests share: a temporary config folder that the real
// store is pointed at, the store's file read and written as bytes, and a way
// to make a path refuse writes.

#include "score/placar.h"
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

inline const QString FalhaLerRespostas = QStringLiteral("Failed to get data for 'TotalRespostas'");
inline const QString FalhaEscrever = QStringLiteral("Failed to set data for 'TotalRespostas'");

// Answers as the player clicks them: 'C' a right flag, 'E' a wrong one.
inline void responder(Score::Placar &placar, const QString &respostas)
{
    for (const QChar r : respostas)
        placar.registar(r == u'C');
}

// The text of the StoreError that `passo` throws, or "(no error)".
template <typename Passo>
QString erroDe(Passo passo)
{
    try {
        passo();
    } catch (const Score::StoreError &e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("(no error)");
}

// Makes a file or folder refuse writes for as long as it lives, root included:
// root ignores permission bits, so it gets the immutable attribute instead.
class SoLeitura
{
public:
    explicit SoLeitura(const QString &caminho)
        : m_caminho(caminho)
        , m_root(::geteuid() == 0)
        , m_permissoes(QFile::permissions(caminho))
    {
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_caminho});
        else
            QFile::setPermissions(m_caminho, m_permissoes & ~(QFile::WriteOwner | QFile::WriteUser
                                                              | QFile::WriteGroup | QFile::WriteOther));
    }
    ~SoLeitura() { desfazer(); }
    SoLeitura(const SoLeitura &) = delete;
    SoLeitura &operator=(const SoLeitura &) = delete;

    // Whether writes really are refused here (chattr may be missing, or the
    // file system may not know the attribute).
    bool recusa() const
    {
        if (QFileInfo(m_caminho).isDir()) {
            QFile sonda(m_caminho + QStringLiteral("/sonda"));
            const bool aberto = sonda.open(QIODevice::WriteOnly);
            if (aberto)
                sonda.remove();
            return !aberto;
        }
        QFile ficheiro(m_caminho);
        return !ficheiro.open(QIODevice::ReadWrite);
    }

    void desfazer()
    {
        if (m_feito)
            return;
        m_feito = true;
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_caminho});
        else
            QFile::setPermissions(m_caminho, m_permissoes);
    }

private:
    QString m_caminho;
    bool m_root;
    QFile::Permissions m_permissoes;
    bool m_feito = false;
};

// A temporary folder standing in for the user's config folder while it lives.
class PastaDeTeste
{
public:
    PastaDeTeste()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    }

    bool valida() const { return m_pasta.isValid(); }

    // Where the store's file must be.
    QString ficheiro() const { return m_pasta.path() + QStringLiteral("/Quorbel/Quorbel Bandeiras.conf"); }
    QString pastaDoFicheiro() const { return QFileInfo(ficheiro()).absolutePath(); }
    // The lock file a copy of the game holds while it saves.
    QString trinco() const { return ficheiro() + QStringLiteral(".totais.lock"); }

    void escrever(const QByteArray &conteudo) const
    {
        QVERIFY(QDir().mkpath(pastaDoFicheiro()));
        QFile f(ficheiro());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(conteudo), conteudo.size());
    }

    QByteArray conteudo() const
    {
        QFile f(ficheiro());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // The "name=value" lines of the [General] section on disk, for files
    // without damage.
    QMap<QByteArray, QByteArray> valores() const
    {
        QMap<QByteArray, QByteArray> valores;
        QByteArray seccao = "[General]";
        for (const QByteArray &linha : conteudo().split('\n')) {
            if (linha.startsWith('['))
                seccao = linha.trimmed();
            const qsizetype igual = linha.indexOf('=');
            if (seccao == "[General]" && igual > 0)
                valores.insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
        }
        return valores;
    }

private:
    QTemporaryDir m_pasta;
};
