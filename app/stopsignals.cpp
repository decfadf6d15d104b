// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe the handler uses; the only thing a signal
// handler may safely touch here.
int descriptors[2] = {-1, -1};

constexpr std::array<int, 4> StopSignalNumbers = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Both ends never block: when signals come by the hundred while the event
// loop is busy, the pipe fills and further bytes are dropped (one waiting
// byte is enough to end), instead of every thread hanging in write().
extern "C" void onReceived(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(descriptors[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, descriptors) != 0)
        return;
    m_notifier = new QSocketNotifier(descriptors[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::read);

    struct sigaction action = {};
    action.sa_handler = onReceived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : StopSignalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
}

StopSignals::~StopSignals()
{
    for (int signalNumber : StopSignalNumbers)
        std::signal(signalNumber, SIG_DFL);
    for (int &d : descriptors) {
        if (d >= 0)
            ::close(d);
        d = -1;
    }
}

// Takes every byte waiting, so one wake-up empties the pipe, and tells of
// the first signal among them.
void StopSignals::read()
{
    unsigned char bytes[256];
    int first = 0;
    for (;;) {
        const ssize_t n = ::read(descriptors[1], bytes, sizeof bytes);
        if (n > 0) {
            if (first == 0)
                first = bytes[0];
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (first != 0)
        Q_EMIT received(first);
}
