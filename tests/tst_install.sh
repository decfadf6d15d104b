#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The per-user install as README gives it, into a prefix whose path has a
# space: the launcher must name the installed program so that menus keep it,
# the program carries no run-time library path, and README's uninstall lines
# leave nothing behind, not even empty folders.
#
#   tst_install.sh <build folder>
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(dirname "$here")
build=$(realpath "${1:?usage: tst_install.sh <build folder>}")
id=org.quorbel.Bandeiras

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/kept" # the user's own file beside the prefix
home="$tmp/Os meus \$jogos"
prefix=$home/.local

cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/games/quorbel-bandeiras
[ -x "$program" ] || fail "no program at $program"

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
# The Exec value read as the desktop entry format says: the string's escapes
# first, then the quoting of the command line.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
value=${exec_line//\\\\/$'\x01'}
value=${value//\\s/ }
value=${value//$'\x01'/\\}
value=${value//%%/%}
if [[ $value == \"*\" ]]; then
    value=$(printf '%s' "${value:1:${#value}-2}" | sed -E 's/\\(["$`\\])/\1/g')
fi
unescaped=$value
[ "$unescaped" = "$program" ] || fail "Exec=$exec_line names '$unescaped', not '$program'"

readelf -d "$program" | grep -E 'R(UN)?PATH' && fail "the installed program carries a run-time library path"

# README's uninstall lines, run where README runs them.
uninstall=$(sed -n '/so to uninstall/,/^```$/p' "$src/README.md" | sed '1,/^```sh$/d; /^```$/d')
[ -n "$uninstall" ] || fail "README gives no uninstall lines"
mkdir "$tmp/work"
ln -s "$build" "$tmp/work/build"
(cd "$tmp/work" && bash -euo pipefail -c "$uninstall") || fail "README's uninstall lines fail"
left=$(find "$home" 2>/dev/null || true)
[ -z "$left" ] || { echo "$left" >&2; fail "uninstalling leaves the above behind"; }
[ -f "$tmp/kept" ] || fail "uninstalling removed a file it did not install"

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "PASS"
