// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sinaisdeterminar.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe the handler uses; the only thing a signal
// handler may safely touch here.
int descritores[2] = {-1, -1};

constexpr std::array<int, 3> Sinais = {SIGTERM, SIGHUP, SIGINT};

extern "C" void aoReceber(int sinal)
{
    const unsigned char byte = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const ssize_t escrito = ::write(descritores[0], &byte, 1);
}

} // namespace

SinaisDeTerminar::SinaisDeTerminar(QObject *parent)
    : QObject(parent)
{
    // If the socket pair cannot be made, no handler is installed and the three signals keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, descritores) != 0)
        return;
    m_notificador = new QSocketNotifier(descritores[1], QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, &SinaisDeTerminar::ler);

    struct sigaction accao = {};
    accao.sa_handler = aoReceber;
    sigemptyset(&accao.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts elsewhere resume instead of failing
    // with EINTR.
    accao.sa_flags = SA_RESTART;
    for (int sinal : Sinais)
        ::sigaction(sinal, &accao, nullptr);
}

SinaisDeTerminar::~SinaisDeTerminar()
{
    // Default actions come back before the descriptors close, so a late signal cannot reach a
    // closed socket through the handler.
    for (int sinal : Sinais)
        std::signal(sinal, SIG_DFL);
    for (int &d : descritores) {
        if (d >= 0)
            ::close(d);
        d = -1;
    }
}

void SinaisDeTerminar::ler()
{
    unsigned char byte = 0;
    // One byte is read per wake-up; the notifier fires again while more bytes wait, so each byte
    // read emits once.
    if (::read(descritores[1], &byte, 1) == 1)
        Q_EMIT recebido(byte);
}
