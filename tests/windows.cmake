# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of the Windows build, run under Wine by `make test-windows`
# (scripts/windows/test-windows), on Qt's offscreen platform as on Linux: the
# QT_ variables of each test's environment are carried past Wine
# (hostenvironment.cpp), and the registry of the current user is moved into a
# key of its own for the process (isolatedregistry.cpp). Left out: the suites
# that read the Linux settings file or run Linux processes and signals, and
# those whose pixels depend on the letters of the platform's fonts.

function(quorbel_add_windows_test name)
    quorbel_add_test(${name} ${ARGN})
    target_sources(${name} PRIVATE isolatedregistry.cpp hostenvironment.cpp)
    # QtTest's report goes to the debugger unless a console is attached,
    # and a program under Wine has none: this sends it to the output.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QT_FORCE_STDERR_LOGGING=1)
    # The store's lock is one named mutex for the whole Wine session, not a
    # file in each test's own folder: the tests that save take turns.
    if(WIDGETS IN_LIST ARGN OR name STREQUAL "tst_registrystore")
        set_property(TEST ${name} PROPERTY RESOURCE_LOCK totals_store_lock)
    endif()
endfunction()

# Country catalogue
quorbel_add_windows_test(tst_countries)
quorbel_add_windows_test(tst_flagimagelist)
quorbel_add_windows_test(tst_flaglist)

# Quiz engine and score keeping, and the store in the registry
quorbel_add_windows_test(tst_deck)
quorbel_add_windows_test(tst_game)
quorbel_add_windows_test(tst_counters)
quorbel_add_windows_test(tst_registrystore)

# Windows, driven as a player would
quorbel_add_windows_test(tst_ubandeira WIDGETS)
quorbel_add_windows_test(tst_ulista WIDGETS)
quorbel_add_windows_test(tst_flagdelegate WIDGETS)
quorbel_add_windows_test(tst_pngdrawings WIDGETS)
quorbel_add_windows_test(tst_errorreport WIDGETS)
quorbel_add_windows_test(tst_keyboard WIDGETS)
target_link_libraries(tst_errorreport PRIVATE quorbel_shell)

# The windows' pixels at every display scale Windows offers up to 200 %.
quorbel_add_windows_test(tst_scale WIDGETS)
quorbel_run_at_every_scale(tst_scale)

# Qt's plugins for the programs in the build folder: those of the Qt they
# were built with, as Wine sees it (its drive Z: is the Linux root). The
# offscreen platform reads its fonts from the libraries' folder's "fonts":
# C:\Windows\Fonts, where test-windows puts Tahoma.
file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
     "[Paths]\nPrefix = Z:${QUORBEL_WINDOWS_QT}\nLibraries = C:/windows\n")
