// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "totalsstore.h"

#include "score/inigeneral.h"
#include "score/counters.h"
#include "score/storeerror.h"
#include "score/storevalues.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QThread>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Score {

namespace {

using namespace StoreValues;

// Our lock file beside the store, held for the whole read, add up and write.
const char LockSuffix[] = ".totais.lock";
// A save holds the lock for milliseconds. A copy that holds it longer is stuck:
// the player is better told after a short wait than left with a frozen window.
constexpr int LockWaitMs = 2000;
constexpr int WaitStepMs = 20;
// A lock file this old is left over, whoever it names.
constexpr int StaleLockMs = 5000;
// A copy taking the lock writes who it is at once, so a lock file that names
// no one for this long was left by a copy killed while taking it.
constexpr int SilentLockMs = 250;
// Larger than any store the game could have written: a file beyond this is an
// error, not something to read into memory.
constexpr qint64 MaxStoreBytes = 64 * 1024 * 1024;
// A new copy of the store not written to for this long belongs to no live save.
constexpr qint64 LeftoverCopyMs = 60 * 1000;

// A total is kept as the decimal text of its 32 bits read as unsigned, so -1
// is "4294967295". Reading also takes signed text down to -2147483648.
QByteArray toText(qint32 value)
{
    return QByteArray::number(static_cast<quint32>(value));
}

std::optional<qint32> fromText(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    QByteArrayView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    while (digits.size() > 1 && digits.front() == '0')
        digits = digits.sliced(1);
    if (digits.size() > 10) // beyond 32 bits whatever follows
        return std::nullopt;
    const qlonglong number = (negative ? -1 : 1) * digits.toLongLong();
    if (number < -2147483648LL || number > 4294967295LL)
        return std::nullopt;
    return static_cast<qint32>(static_cast<quint32>(number));
}

// The store's bytes: empty when there is no file, nothing when there is one
// that cannot be read whole (a folder, no permission, a read error), when the
// path (after its links) is anything but a regular file (a FIFO would block,
// a device never end), and when it is larger than any store could be.
std::optional<QByteArray> readBytes(const QString &filePath)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxStoreBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    QFile f(filePath);
    if (!f.exists())
        return QByteArray();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    QByteArray bytes = f.read(MaxStoreBytes + 1); // a file that grew meanwhile is seen too
    if (f.error() != QFileDevice::NoError || bytes.size() > MaxStoreBytes)
        return std::nullopt;
    return bytes;
}

// The program's own new copies of the store, left by a copy that was killed
// before it put its copy in the store's place: QSaveFile names them after the
// file, a dot and six letters. Only those older than any save could take are
// removed (the caller holds the lock, so no live save is writing one).
void removeLeftoverCopies(const QString &filePath)
{
    const QFileInfo store(filePath);
    const QString target = store.isSymLink() ? store.symLinkTarget() : store.absoluteFilePath();
    const QFileInfo targetInfo(target);
    const QRegularExpression pattern(QStringLiteral("^%1\\.[A-Za-z]{6}$")
                                     .arg(QRegularExpression::escape(targetInfo.fileName())));
    QDir folder(targetInfo.absolutePath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList entries = folder.entryInfoList({targetInfo.fileName() + QStringLiteral(".*")},
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || !pattern.match(entry.fileName()).hasMatch())
            continue;
        if (entry.lastModified().toUTC().msecsTo(now) > LeftoverCopyMs)
            QFile::remove(entry.absoluteFilePath());
    }
}

Reading read(const IniGeneral &ini, const char *name)
{
    const std::optional<QByteArrayView> text = ini.value(name);
    if (!text)
        return {0, Failure::Missing};
    const std::optional<qint32> number = fromText(*text);
    return number ? Reading{*number, Failure::NoFailure} : Reading{0, Failure::WrongType};
}

// The store's file as its bytes hold it, and its two values.
struct Stored
{
    explicit Stored(QByteArrayView bytes)
        : ini(bytes, {QByteArrayView(AnswersValue), QByteArrayView(RightValue)})
        , answers(read(ini, AnswersValue))
        , rightAnswers(read(ini, RightValue))
    {
    }

    IniGeneral ini;
    Reading answers;
    Reading rightAnswers;
};

// Every byte of the new file on the disk, before it takes the store's place.
// QSaveFile::commit() does not see the last buffered bytes fail to reach the
// file, nor the sync fail, so both are checked here first.
bool syncedToDisk(QSaveFile &out)
{
    if (!out.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(out.handle()) == 0;
#else
    return true;
#endif
}

// A lock file that names no owner (empty, half written, or not readable) and
// has been so for a moment is removed. True when the lock may be free now.
bool releaseSilentLock(QLockFile &lockFile, const QString &name)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (lockFile.getLockInfo(&pid, &host, &program))
        return false; // a named owner: QLockFile judges it by its process and age
    const QFileInfo info(name);
    if (!info.exists())
        return true; // released meanwhile
    if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < SilentLockMs)
        return false;
    if (lockFile.removeStaleLockFile())
        return true;
    // Refused either because a live copy holds it (it keeps the file open
    // and locked) or because it cannot be opened for writing, which a lock
    // file made by a copy of the game can.
    QFile opened(name);
    if (opened.open(QIODevice::ReadWrite))
        return false;
    return QFile::remove(name);
}

} // namespace

// The file QSettings gives the organisation and application, in the user's
// settings folder as QSettings knows it (tests move it with setPath). Asked of
// QSettings for a file in the organisation's folder that no one keeps: a
// QSettings object reads its files as it is made, and for the application's
// file that would mean reading the whole store, however large, only to say
// where it is, and for the organisation's own file (Quorbel.conf) hanging
// start-up if that is a FIFO.
TotalsStore::TotalsStore()
    : m_fileName(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("%1/%2.folder").arg(QLatin1StringView(Organization),
                                                                        QLatin1StringView(Application)))
                               .fileName())
                         .path()
                 + QStringLiteral("/%1.conf").arg(QLatin1StringView(Application)))
    , m_lockWaitMs(LockWaitMs)
{
}

void TotalsStore::waitAsLongAsALockCanLive()
{
    m_lockWaitMs = StaleLockMs + LockWaitMs;
}

QString TotalsStore::lockFileName() const
{
    return m_fileName + QLatin1String(LockSuffix);
}

// Only one copy of the game at a time creates, or reads, adds up and writes,
// the totals. A lock file that cannot be made means a folder that refuses
// writes, so the write fails here already; a lock held by a live copy for
// longer than a save takes fails it too, after a short wait.
void TotalsStore::lock(QLockFile &lockFile) const
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    lockFile.setStaleLockTime(StaleLockMs);
    const QDeadlineTimer deadline(m_lockWaitMs);
    for (;;) {
        if (lockFile.tryLock(0))
            return;
        if (lockFile.error() != QLockFile::LockFailedError || deadline.hasExpired())
            throw writeFailure();
        if (!releaseSilentLock(lockFile, lockFileName()))
            QThread::msleep(WaitStepMs);
    }
}

void TotalsStore::CriarTotais()
{
    if (QFileInfo::exists(m_fileName))
        return;
    QLockFile lockFile(lockFileName());
    lock(lockFile);
    if (QFileInfo::exists(m_fileName))
        return; // another copy created it meanwhile
    write(IniGeneral({}, {AnswersValue, RightValue}), 0, 0);
}

void TotalsStore::LerTotais(Counters &counters)
{
    const QByteArray bytes = readBytes(m_fileName).value_or(QByteArray());
    const Stored stored(bytes);
    const Reading &answers = stored.answers;
    const Reading &rightAnswers = stored.rightAnswers;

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

    QLockFile lockFile(lockFileName());
    lock(lockFile);

    // A file that is there but cannot be read is not replaced: what else it
    // holds would be lost.
    const std::optional<QByteArray> bytes = readBytes(m_fileName);
    if (!bytes)
        throw writeFailure();

    // The old line of a value that cannot be read stays above its new one as
    // a comment.
    const Stored stored(*bytes);
    const Reading &r = stored.answers;
    const Reading &c = stored.rightAnswers;
    const qint32 answers = merged(r, counters.RespostasTotal(), m_baseAnswers);
    const qint32 rightAnswers = merged(c, counters.CertasTotal(), m_baseRight);

    const auto hasText = [&](const char *name) {
        const std::optional<QByteArrayView> text = stored.ini.value(name);
        return text && !text->isEmpty();
    };
    write(stored.ini, answers, rightAnswers,
          {!r.isRead() && hasText(AnswersValue), !c.isRead() && hasText(RightValue)});

    counters.setTotals(answers, rightAnswers);
    m_baseAnswers = answers;
    m_baseRight = rightAnswers;
}

// Writes the file again with both totals, the caller holding the lock: into a
// new file beside it, every write checked, synced, then renamed over the
// store. Throws, with the store unchanged, when any step fails; QSaveFile
// also refuses to replace a store that was made read-only.
void TotalsStore::write(const IniGeneral &ini, qint32 answers, qint32 rightAnswers,
                        const QList<bool> &keepOld) const
{
    removeLeftoverCopies(m_fileName);
    QSaveFile out(m_fileName);
    if (!out.open(QIODevice::WriteOnly)
        || !ini.write(out, {toText(answers), toText(rightAnswers)}, keepOld) || !keepOwner(out)
        || !syncedToDisk(out) || !out.commit())
        throw writeFailure(); // an uncommitted QSaveFile removes its new file
}

// The new file belongs to whoever owned the one it replaces, so a run as
// root on a user's folder leaves the user's file the user's. Where the owner
// cannot be given (an ordinary user's run), the group is kept if it can be.
bool TotalsStore::keepOwner(QSaveFile &out) const
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::stat(QFile::encodeName(m_fileName).constData(), &status) != 0)
        return true; // a new store: the running user's
    if (!S_ISREG(status.st_mode))
        return false; // never put a file in the place of anything else
    if (::fchown(out.handle(), status.st_uid, status.st_gid) != 0
        && ::fchown(out.handle(), uid_t(-1), status.st_gid) != 0) {
        // neither: the new file is the running user's, as any new file is
    }
#else
    Q_UNUSED(out);
#endif
    return true;
}

} // namespace Score
