// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_WIN
#include "registrytest.h"
#else
#include <sys/inotify.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN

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

#else

// On Windows the store is a registry key, whose changes the registry
// reports without saying how many: each look at the count adds one when the
// key's values changed since the last look. A save there writes only when
// it has answers to add, so a second save in the same step would add nothing
// to be seen anyway. storeName is the store's TotalsStore::fileName(); the
// key must be there already.
class Writes
{
public:
    explicit Writes(const QString &storeName)
        : m_changed(::CreateEventW(nullptr, FALSE, FALSE, nullptr))
    {
        Q_UNUSED(storeName);
        m_valid = m_changed
                && ::RegOpenKeyExW(HKEY_CURRENT_USER, RegistryTest::StoreKey, 0, KEY_NOTIFY, &m_key)
                        == ERROR_SUCCESS
                && watch();
    }
    ~Writes()
    {
        if (m_key)
            ::RegCloseKey(m_key);
        if (m_changed)
            ::CloseHandle(m_changed);
    }
    Writes(const Writes &) = delete;
    Writes &operator=(const Writes &) = delete;

    bool valid() const { return m_valid; }

    int count()
    {
        if (m_valid && ::WaitForSingleObject(m_changed, 0) == WAIT_OBJECT_0) {
            ++m_count;
            watch();
        }
        return m_count;
    }

private:
    bool watch()
    {
        return ::RegNotifyChangeKeyValue(m_key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, m_changed, TRUE)
                == ERROR_SUCCESS;
    }

    HANDLE m_changed;
    HKEY m_key = nullptr;
    bool m_valid = false;
    int m_count = 0;
};

#endif
