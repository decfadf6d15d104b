// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every test on Windows. Wine hands a Windows program none of the
// Linux environment's QT_ variables, so scripts/windows/wine-run passes each
// one on as QUORBEL_HOST_QT_...; before main() runs they are put back under
// their own names, so that CTest's environment for a test (the platform, the
// scale factor) reaches Qt as it does on Linux.

#include <cstdlib>
#include <cwchar>
#include <string>

#include <windows.h>

namespace {

const wchar_t Prefix[] = L"QUORBEL_HOST_";

struct HostEnvironment
{
    HostEnvironment()
    {
        wchar_t *block = ::GetEnvironmentStringsW();
        if (!block)
            return;
        const std::size_t prefixLength = std::wcslen(Prefix);
        for (const wchar_t *entry = block; *entry; entry += std::wcslen(entry) + 1) {
            const std::wstring variable(entry);
            const std::size_t equals = variable.find(L'=');
            if (variable.compare(0, prefixLength, Prefix) != 0 || equals == std::wstring::npos)
                continue;
            const std::wstring name = variable.substr(prefixLength, equals - prefixLength);
            const std::wstring value = variable.substr(equals + 1);
            ::SetEnvironmentVariableW(name.c_str(), value.c_str());
            ::_wputenv_s(name.c_str(), value.c_str());
        }
        ::FreeEnvironmentStringsW(block);
    }
};

const HostEnvironment restored;

} // namespace
