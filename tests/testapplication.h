// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// QTEST_MAIN with the program's own application object, so an error that a
// handler lets escape is caught and reported as in the real program.

#include "app/application.h"

#include <QTest>

#define QUORBEL_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char *argv[])                                                             \
    {                                                                                            \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
        TestObject tc;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return QTest::qExec(&tc, argc, argv);                                                    \
    }
