# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of the Windows build, run under Wine by `make test-windows`
# (scripts/windows/test-windows). Each runs on Qt's offscreen platform, given
# on the command line since Wine hands a Windows program none of the QT_
# variables, with the registry of the current user moved into a key of its
# own for the process (isolatedregistry.cpp). Left out: the suites that read
# the Linux settings file or run Linux processes and signals, and those whose
# pixels depend on the letters of the platform's fonts.

function(quorbel_add_windows_test name)
    # Only a test with windows has a platform to be given.
    set(QUORBEL_TEST_ARGS)
    if(WIDGETS IN_LIST ARGN)
        set(QUORBEL_TEST_ARGS -platform offscreen)
    endif()
    quorbel_add_test(${name} ${ARGN})
    target_sources(${name} PRIVATE isolatedregistry.cpp)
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
quorbel_add_windows_test(tst_flagdelegate WIDGETS)
quorbel_add_windows_test(tst_pngdrawings WIDGETS)

# Qt's plugins for the programs in the build folder: those of the Qt they
# were built with, as Wine sees it (its drive Z: is the Linux root). The
# offscreen platform reads its fonts from the libraries' folder's "fonts":
# C:\Windows\Fonts, where test-windows puts Tahoma.
file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf
     "[Paths]\nPrefix = Z:${QUORBEL_WINDOWS_QT}\nLibraries = C:/windows\n")
