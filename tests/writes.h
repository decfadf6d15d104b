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
class Writes
{
public:
    explicit Writes(const QString &filePath)
        : m_name(QFile::encodeName(QFileInfo(filePath).fileName()))
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QString folder = QFileInfo(filePath).absolutePath();
        QDir().mkpath(folder);
        if (m_fd >= 0)
            m_valid = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE | IN_OPEN) >= 0;
    }
    ~Writes()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Writes(const Writes &) = delete;
    Writes &operator=(const Writes &) = delete;

    bool valid() const { return m_valid; }

    // Writes seen since this object was made.
    int count()
    {
        read();
        return m_count;
    }

    // Times the file was opened (to read or write) since this object was made.
    int openings()
    {
        read();
        return m_openings;
    }

private:
    void read()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t readValues = ::read(m_fd, buffer, sizeof buffer);
            if (readValues <= 0)
                break;
            for (ssize_t i = 0; i < readValues;) {
                const auto *ev = reinterpret_cast<const inotify_event *>(buffer + i);
                if (ev->len > 0 && !(ev->mask & IN_ISDIR) && QByteArray(ev->name) == m_name) {
                    if (ev->mask & IN_OPEN)
                        ++m_openings;
                    else
                        ++m_count;
                }
                i += ssize_t(sizeof(inotify_event) + ev->len);
            }
        }
    }

    QByteArray m_name;
    int m_fd;
    bool m_valid = false;
    int m_count = 0;
    int m_openings = 0;
};
