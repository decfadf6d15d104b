// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The totals store on Windows: the registry key
// HKEY_CURRENT_USER\Software\Quorbel\Quorbel Bandeiras, where QSettings in
// native format keeps the settings of organisation "Quorbel" and application
// "Quorbel Bandeiras", with both totals as REG_DWORD values. The rules are
// the ones the INI file follows on Linux (totalsstore.cpp): the same error
// texts, the same starting point when a value cannot be read, and the same
// merge with another copy's answers at save. Only the storage differs: a
// value is a number of the registry's own type, so anything but a four-byte
// REG_DWORD is the wrong type, and a named mutex takes the lock file's place.

#include "totalsstore.h"

#include "score/counters.h"
#include "score/storeerror.h"
#include "score/storevalues.h"

#include <QString>

#include <windows.h>

namespace Score {

namespace {

using namespace StoreValues;

const wchar_t KeyPath[] = L"Software\\Quorbel\\Quorbel Bandeiras";
const wchar_t AnswersValueW[] = L"TotalRespostas";
const wchar_t RightValueW[] = L"TotalRespostasCertas";

// Held for the whole read, add up and write, by every copy of the game the
// user runs. A save holds it for milliseconds; a copy that holds it longer is
// stuck, and the player is better told after a short wait.
const wchar_t MutexName[] = L"Local\\Quorbel Bandeiras totals";
constexpr DWORD LockWaitMs = 2000;
// For endings where nobody waits on the window: a mutex dies with its copy,
// so this is only ever spent on a live copy's save, which gets the same time
// as a lock file gets on Linux.
constexpr DWORD LongLockWaitMs = 7000;

// Closes a key or handle when it goes out of scope.
class Key
{
public:
    Key() = default;
    ~Key()
    {
        if (m_key)
            ::RegCloseKey(m_key);
    }
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;

    HKEY *out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

class Lock
{
public:
    explicit Lock(int waitMs)
        : m_mutex(::CreateMutexW(nullptr, FALSE, MutexName))
    {
        if (!m_mutex)
            throw writeFailure();
        const DWORD waited = ::WaitForSingleObject(m_mutex, DWORD(waitMs));
        // An abandoned mutex belonged to a copy that ended while saving; the
        // registry wrote each value whole, so the store is as it left it.
        m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        if (!m_held) {
            ::CloseHandle(m_mutex);
            throw writeFailure();
        }
    }
    ~Lock()
    {
        ::ReleaseMutex(m_mutex);
        ::CloseHandle(m_mutex);
    }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    HANDLE m_mutex;
    bool m_held = false;
};

Reading readValue(HKEY key, const wchar_t *name)
{
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    const LSTATUS status = ::RegQueryValueExW(key, name, nullptr, &type,
                                              reinterpret_cast<BYTE *>(&data), &size);
    if (status == ERROR_FILE_NOT_FOUND)
        return {0, Failure::Missing};
    if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && (type != REG_DWORD || size != sizeof data)))
        return {0, Failure::WrongType};
    if (status != ERROR_SUCCESS)
        return {0, Failure::Missing};
    return {static_cast<qint32>(data), Failure::NoFailure};
}

bool writeValue(HKEY key, const wchar_t *name, qint32 value)
{
    const DWORD data = static_cast<DWORD>(value);
    return ::RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&data),
                            sizeof data)
            == ERROR_SUCCESS;
}

// The store's key, made when it is missing; throws when it cannot be had.
void openForWriting(Key &key)
{
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.out(), nullptr)
        != ERROR_SUCCESS)
        throw writeFailure();
}

} // namespace

TotalsStore::TotalsStore()
    : m_fileName(QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromWCharArray(KeyPath))
    , m_lockWaitMs(int(LockWaitMs))
{
}

void TotalsStore::waitAsLongAsALockCanLive()
{
    m_lockWaitMs = int(LongLockWaitMs);
}

void TotalsStore::CriarTotais()
{
    Key existing;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_QUERY_VALUE, existing.out())
        == ERROR_SUCCESS)
        return;
    const Lock lock(m_lockWaitMs);
    Key key;
    DWORD disposition = 0;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE, nullptr, key.out(), &disposition)
        != ERROR_SUCCESS)
        throw writeFailure();
    if (disposition != REG_CREATED_NEW_KEY)
        return; // another copy created it meanwhile
    if (!writeValue(key.get(), AnswersValueW, 0) || !writeValue(key.get(), RightValueW, 0)) {
        ::RegDeleteKeyW(HKEY_CURRENT_USER, KeyPath); // no half-made store to read later
        throw writeFailure();
    }
}

void TotalsStore::LerTotais(Counters &counters)
{
    Key key;
    Reading answers;
    Reading rightAnswers;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_QUERY_VALUE, key.out())
        == ERROR_SUCCESS) {
        answers = readValue(key.get(), AnswersValueW);
        rightAnswers = readValue(key.get(), RightValueW);
    }

    const Loaded start = loaded(answers, rightAnswers);
    counters.setTotals(start.answers, start.rightAnswers);
    m_baseAnswers = start.answers;
    m_baseRight = start.rightAnswers;
    throwFirstFailure(answers, rightAnswers);
}

void TotalsStore::GravarTotais(Counters &counters)
{
    if (countedNothingSince(counters, m_baseAnswers, m_baseRight))
        return;

    const Lock lock(m_lockWaitMs);
    Key key;
    openForWriting(key);

    const Reading r = readValue(key.get(), AnswersValueW);
    const Reading c = readValue(key.get(), RightValueW);
    const qint32 answers = merged(r, counters.RespostasTotal(), m_baseAnswers);
    const qint32 rightAnswers = merged(c, counters.CertasTotal(), m_baseRight);

    // Each value is written whole or not at all. When the second is refused,
    // the first goes back to what it was, so the store is as it was and a
    // later save counts nothing twice.
    if (!writeValue(key.get(), AnswersValueW, answers))
        throw writeFailure();
    if (!writeValue(key.get(), RightValueW, rightAnswers)) {
        if (r.isRead())
            writeValue(key.get(), AnswersValueW, r.value);
        else
            ::RegDeleteValueW(key.get(), AnswersValueW);
        throw writeFailure();
    }

    counters.setTotals(answers, rightAnswers);
    m_baseAnswers = answers;
    m_baseRight = rightAnswers;
}

} // namespace Score
