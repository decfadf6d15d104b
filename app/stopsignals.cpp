// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe the handler uses; the only thing a signal
// handler may safely touch here.
int descriptors[2] = {-1, -1};

constexpr std::array<int, 3> StopSignalNumbers = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onReceived(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(descriptors[0], &byte, 1);
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, descriptors) != 0)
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

void StopSignals::read()
{
    unsigned char byte = 0;
    if (::read(descriptors[1], &byte, 1) == 1)
        Q_EMIT received(byte);
}
