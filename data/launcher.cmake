# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run at install time, included by the install rules: writes the launcher
# QUORBEL_LAUNCHER_OUT from QUORBEL_LAUNCHER_IN with QUORBEL_APP_ID and an Exec
# line that names QUORBEL_PROGRAM, the installed program's full path.
#
# The desktop entry format wants a path with a space or a reserved character
# in double quotes, with ", `, $ and \ escaped by a backslash inside them; the
# value is then a string, whose backslashes are doubled once more. A % is
# doubled anywhere. Unquoted, such a path makes menus drop the entry.

set(exec "${QUORBEL_PROGRAM}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
set(QUORBEL_EXEC "${exec}")
configure_file("${QUORBEL_LAUNCHER_IN}" "${QUORBEL_LAUNCHER_OUT}" @ONLY)
