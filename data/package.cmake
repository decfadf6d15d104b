# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `make package` (scripts/make-package) builds it with
# CPack from the same install rules as `cmake --install`, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbel-bandeiras)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorbel Bandeiras developers")
set(CPACK_PACKAGE_CONTACT "${QUORBEL_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# The launcher names the program by its full path, written by the install
# rules from the prefix they are run with: CPack must install straight into
# /usr under a staging root (DESTDIR), not into a staging prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "flag quiz about the world's 197 countries
Quorbel Bandeiras is a small quiz about the flags of the world's 197
countries, with all its texts in European Portuguese. Each game asks twenty
questions: the window names a country and shows four flags, and the player
picks the one that belongs to it.
The status bar counts the right answers of this run and of every run ever,
and a second window lists every flag beside its country's name, with a
search box that narrows the list as you type.")

# Libraries the program links (Qt, its SVG renderer among them) come from
# dpkg-shlibdeps. What it only opens at run time is named here: the fonts it
# asks for by name, and Qt's own European Portuguese texts, which it can do
# without (the toolkit's few texts of its own are then in English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
