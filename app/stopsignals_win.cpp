// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopsignals.h"

// Windows has no stop signals for a windowed program. A log-off or shutdown
// sends WM_QUERYENDSESSION and WM_ENDSESSION to its windows, which Qt turns
// into commitDataRequest and a quit that Program answers as it answers a
// signal on Linux; a program killed from outside cannot save anything. So on
// Windows this object stands in for the signal pipe and never sends received.
StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
}

StopSignals::~StopSignals() = default;

void StopSignals::read()
{
}
