// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

// Counts the writes of a file as the file system sees them, from any process:
// every save of the settings store writes a new file and then puts it under
// the file's name at once (renamed over the old file, or linked in when there
// was none), so one save is one new entry of that name in its folder.
class Escritas
{
public:
    explicit Escritas(const QString &ficheiro)
        : m_nome(QFile::encodeName(QFileInfo(ficheiro).fileName()))
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QString pasta = QFileInfo(ficheiro).absolutePath();
        QDir().mkpath(pasta);
        if (m_fd >= 0)
            m_valido = ::inotify_add_watch(m_fd, QFile::encodeName(pasta).constData(), IN_MOVED_TO | IN_CREATE | IN_OPEN) >= 0;
    }
    ~Escritas()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Escritas(const Escritas &) = delete;
    Escritas &operator=(const Escritas &) = delete;

    bool valido() const { return m_valido; }

    // Writes seen since this object was made.
    int contagem()
    {
        ler();
        return m_contagem;
    }

    // Times the file was opened (to read or write) since this object was made.
    int aberturas()
    {
        ler();
        return m_aberturas;
    }

private:
    void ler()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t lidos = ::read(m_fd, buffer, sizeof buffer);
            if (lidos <= 0)
                break;
            for (ssize_t i = 0; i < lidos;) {
                const auto *evento = reinterpret_cast<const inotify_event *>(buffer + i);
                if (evento->len > 0 && !(evento->mask & IN_ISDIR) && QByteArray(evento->name) == m_nome) {
                    if (evento->mask & IN_OPEN)
                        ++m_aberturas;
                    else
                        ++m_contagem;
                }
                i += ssize_t(sizeof(inotify_event) + evento->len);
            }
        }
    }

    QByteArray m_nome;
    int m_fd;
    bool m_valido = false;
    int m_contagem = 0;
    int m_aberturas = 0;
};
