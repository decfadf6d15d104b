// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows only: the current user's registry for one test process, moved into
// a key of its own (HKCU\Software\Quorbel Bandeiras tests\<process>) that is
// removed when the process ends, so the tests use the real registry without
// touching the player's totals. The store's key and values are read and
// written here with the registry's own calls, as another program would.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>
#include <thread>

#include <windows.h>

namespace RegistryTest {

// The store's key, below the moved HKEY_CURRENT_USER.
inline constexpr wchar_t StoreKey[] = L"Software\\Quorbel\\Quorbel Bandeiras";

// A value as the registry holds it.
struct Value
{
    DWORD type = REG_NONE;
    QByteArray data;

    bool operator==(const Value &other) const = default;
};

inline Value dword(quint32 number)
{
    return {REG_DWORD, QByteArray(reinterpret_cast<const char *>(&number), sizeof number)};
}

inline Value text(const wchar_t *characters)
{
    return {REG_SZ, QByteArray(reinterpret_cast<const char *>(characters),
                               int((wcslen(characters) + 1) * sizeof(wchar_t)))};
}

// The value name of the store's key, or nothing when it (or the key) is missing.
inline std::optional<Value> read(const wchar_t *name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, StoreKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    Value value;
    DWORD size = 0;
    LSTATUS status = ::RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status = ::RegQueryValueExW(key, name, nullptr, &value.type,
                                    reinterpret_cast<BYTE *>(value.data.data()), &size);
    }
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

inline bool keyExists()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, StoreKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

// Sets the value name, or removes it when value is nothing; makes the key.
inline bool write(const wchar_t *name, const std::optional<Value> &value)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, StoreKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                          nullptr)
        != ERROR_SUCCESS)
        return false;
    LSTATUS status;
    if (value)
        status = ::RegSetValueExW(key, name, 0, value->type,
                                  reinterpret_cast<const BYTE *>(value->data.constData()),
                                  DWORD(value->data.size()));
    else
        status = ::RegDeleteValueW(key, name);
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS || (!value && status == ERROR_FILE_NOT_FOUND);
}

// Removes the store's key with its values.
inline void removeStore()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, StoreKey);
}

// Another copy of the game stuck while saving: it holds the store's lock,
// one mutex for the user's session, from construction until destruction.
class HeldLock
{
public:
    HeldLock()
        : m_otherCopy([this] {
            // Taken by waiting: a mutex that exists already is not owned by
            // being opened.
            const HANDLE lock = ::CreateMutexW(nullptr, FALSE, L"Local\\Quorbel Bandeiras totals");
            ::WaitForSingleObject(lock, INFINITE);
            m_held = true;
            while (!m_release)
                ::Sleep(10);
            ::ReleaseMutex(lock);
            ::CloseHandle(lock);
        })
    {
        while (!m_held)
            ::Sleep(10);
    }
    ~HeldLock()
    {
        m_release = true;
        m_otherCopy.join();
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

private:
    std::atomic<bool> m_held = false;
    std::atomic<bool> m_release = false;
    std::thread m_otherCopy; // last: it starts once the flags are made
};

} // namespace RegistryTest
