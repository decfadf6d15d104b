// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every test on Windows: before main() runs, the current user's
// registry (HKEY_CURRENT_USER) is moved for this process into a key of its
// own, removed again at exit, so that no test reads or writes the player's
// real totals, and each test process starts from an empty store.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

const wchar_t Parent[] = L"Software\\Quorbel Bandeiras tests";

class IsolatedRegistry
{
public:
    IsolatedRegistry()
        : m_path(std::wstring(Parent) + L"\\" + std::to_wstring(::GetCurrentProcessId()))
    {
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr)
                != ERROR_SUCCESS
            || ::RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS) {
            std::fprintf(stderr, "cannot move HKEY_CURRENT_USER for the test\n");
            std::exit(1);
        }
        ::RegCloseKey(key);
    }

    ~IsolatedRegistry()
    {
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, m_path.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, Parent); // only when no other test uses it
    }

private:
    std::wstring m_path;
};

const IsolatedRegistry isolated;

} // namespace
