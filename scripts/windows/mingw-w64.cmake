# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CMake toolchain file: cross-builds for 64-bit Windows with Debian's
# MinGW-w64 (POSIX threads) against the Qt that scripts/windows/build-qt
# puts in its cache. Use it as
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=scripts/windows/mingw-w64.cmake \
#         -DQUORBEL_WINDOWS_QT=<cache>/qt-6.4.2-mingw64 ...
#
# QUORBEL_WINDOWS_QT may also come from the environment; without it, the
# toolchain looks where build-qt installs by default.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(QUORBEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORBEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORBEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORBEL_MINGW_TRIPLET}-windres)

# CMake reads this file again for every compiler check it runs, in a fresh
# project that only sees the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORBEL_WINDOWS_QT)

if(NOT QUORBEL_WINDOWS_QT AND DEFINED ENV{QUORBEL_WINDOWS_QT})
    set(QUORBEL_WINDOWS_QT "$ENV{QUORBEL_WINDOWS_QT}")
endif()
if(NOT QUORBEL_WINDOWS_QT)
    # The same folder build-qt picks.
    if(DEFINED ENV{QUORBEL_WINDOWS_CACHE})
        set(_quorbel_cache "$ENV{QUORBEL_WINDOWS_CACHE}")
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(_quorbel_cache "$ENV{XDG_CACHE_HOME}/quorbel-bandeiras/windows")
    else()
        set(_quorbel_cache "$ENV{HOME}/.cache/quorbel-bandeiras/windows")
    endif()
    set(QUORBEL_WINDOWS_QT "${_quorbel_cache}/qt-6.4.2-mingw64")
endif()
if(NOT EXISTS "${QUORBEL_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR
        "No Qt for Windows in ${QUORBEL_WINDOWS_QT}: run scripts/windows/build-qt "
        "and pass the folder it prints as -DQUORBEL_WINDOWS_QT=<folder>.")
endif()
set(QUORBEL_WINDOWS_QT "${QUORBEL_WINDOWS_QT}" CACHE PATH
    "Qt built for Windows by scripts/windows/build-qt")

# Libraries, headers and CMake packages come only from the Windows Qt and
# the MinGW tree; programs (moc, rcc, uic, the compilers) from the host.
list(PREPEND CMAKE_FIND_ROOT_PATH "${QUORBEL_WINDOWS_QT}" /usr/${QUORBEL_MINGW_TRIPLET})
list(PREPEND CMAKE_PREFIX_PATH "${QUORBEL_WINDOWS_QT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's host tools: Debian's Qt of the same version, whose CMake packages live
# in the multiarch folder.
set(QT_HOST_PATH /usr)
if(NOT QT_HOST_PATH_CMAKE_DIR)
    execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
        OUTPUT_VARIABLE _quorbel_host_multiarch
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_quorbel_host_multiarch)
        set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_quorbel_host_multiarch}/cmake)
    endif()
endif()
