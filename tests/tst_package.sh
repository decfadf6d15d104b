#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: builds it with scripts/make-package,
# unpacks it with dpkg-deb into a temporary root (nothing is installed into
# this machine), checks what it holds and what it says of itself, then starts
# the unpacked program, ends it with SIGTERM and expects its totals file left
# as it was, since the run counted no answer.
#
#   tst_package.sh <build folder for the package>
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(dirname "$here")
build=${1:?usage: tst_package.sh <build folder>}
id=org.quorbel.Bandeiras

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() { echo "--- $*"; }

tmp=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

step "building the package"
deb=$("$src/scripts/make-package" "$build" | tail -n 1)
[ -f "$deb" ] || { echo "FAIL: no package built" >&2; exit 1; }
echo "$deb"

root=$tmp/root
dpkg-deb -x "$deb" "$root"

step "files"
expected_items=(
    usr/games/quorbel-bandeiras
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/quorbel-bandeiras.6.gz
    usr/share/doc/quorbel-bandeiras/copyright
    usr/share/doc/quorbel-bandeiras/changelog.gz
)
for side in 16 22 24 32 48 64 128 256; do
    expected_items+=("usr/share/icons/hicolor/${side}x${side}/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected_items[@]}" | sort) \
        <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) \
    || fail "the package's files differ from the list above (-expected +packaged)"
[ -x "$root/usr/games/quorbel-bandeiras" ] || fail "the program is not executable"
for side in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$png" ] || continue
    # PNG header: width and height, big-endian, at bytes 16 and 20.
    measured=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$measured" = "${side}x${side}" ] || fail "icon ${side}x${side} is $measured"
done

step "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorbel-bandeiras ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
depended_packages=$(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/|.*//; s/[[:space:]]//g' | sort -u)
# Every package named must exist and be satisfiable: apt resolves the
# package against this machine without installing anything.
apt-get install --simulate --no-install-recommends -qq "$deb" >"$tmp/apt.txt" 2>&1 \
    || { cat "$tmp/apt.txt" >&2; fail "apt cannot satisfy the package's Depends"; }
echo "$depends" | grep -q 'libasan\|libubsan' && fail "the package depends on a sanitizer runtime"
# Qt's Portuguese texts are welcome but not needed: the program runs without.
recommends=$(field Recommends)
echo "Recommends: $recommends"
grep -qx qt6-translations-l10n <<<"$depended_packages" && fail "Depends names qt6-translations-l10n, which the program can do without"
grep -qw qt6-translations-l10n <<<"$recommends" || fail "Recommends does not name qt6-translations-l10n"
named_packages=$(printf '%s\n%s\n' "$depends" "$recommends" | tr ',' '\n' | sed 's/(.*//; s/|.*//; s/[[:space:]]//g' | sort -u)

step "the program's ELF header"
# Debian programs carry no RPATH or RUNPATH: their libraries are the system's.
readelf -d "$root/usr/games/quorbel-bandeiras" | grep -E 'R(UN)?PATH' && fail "the program carries a run-time library path"

step "a second make package gives the same package"
cp "$deb" "$tmp/first.deb"
"$src/scripts/make-package" "$build" >/dev/null
cmp "$tmp/first.deb" "$deb" || fail "two runs of make package give different packages"

step "lintian"
root_flag=()
[ "$(id -u)" -eq 0 ] && root_flag=(--allow-root)
lintian "${root_flag[@]}" --fail-on error "$deb" || fail "lintian reports errors"

step "desktop entry, metainfo, manual page"
entry=$root/usr/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
key_of() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key_of Icon)" = "$id" ] || fail "Icon= is $(key_of Icon)"
[ "$(key_of Exec)" = /usr/games/quorbel-bandeiras ] || fail "Exec= is $(key_of Exec)"
[ -x "$root$(key_of Exec)" ] || fail "Exec= names no program in the package"
key_of Categories | grep -q '^Game;' || fail "Categories= does not file it under Game"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q ">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable is not $id.desktop"
grep -q '<lang[^>]*>pt_PT</lang>' "$metainfo" || fail "metainfo does not say the game is in European Portuguese"
grep -q '<summary>[^<]*Portuguese</summary>' "$metainfo" || fail "metainfo's summary does not say the game is in Portuguese"
grep -q "<release version=\"$(field Version)\"" "$metainfo" \
    || fail "metainfo has no release entry for version $(field Version)"
warnings=$(zcat "$root/usr/share/man/man6/quorbel-bandeiras.6.gz" | groff -ww -man -Tutf8 -z 2>&1)
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "groff warns about the manual page"; }

step "running the unpacked program"
config=$tmp/config
mkdir -p "$config"
store="$config/Quorbel/Quorbel Bandeiras.conf"
logfile=$tmp/game.log
# Qt logs each flush of a window's pixels: the main window's first one means
# it is up and the event loop is running.
env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" \
    QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$root/usr/games/quorbel-bandeiras" 2>"$logfile" &
game=$!
for _ in $(seq 600); do
    grep -q 'Flushing QRegion.* of TfrmP' "$logfile" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q 'Flushing QRegion.* of TfrmP' "$logfile"; then
    tail -n 20 "$logfile" >&2
    fail "the main window never came up"
else
    # What the running program opened but does not link: plugins, fonts,
    # Qt's catalogue. Each comes from a package the .deb depends on.
    mapped=$(grep -oE '/[^ ]*(/qt6/plugins/|/fonts/|/qt6/translations/)[^ ]*' "/proc/$game/maps" | sort -u)
    grep -q 'qt_pt_PT\.qm$' <<<"$mapped" || fail "Qt's European Portuguese catalogue was not loaded"
    for file in $mapped; do
        owner=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1)
        if [ -z "$owner" ]; then
            fail "$file belongs to no package"
        elif ! grep -qx "$owner" <<<"$named_packages"; then
            fail "the program opens $file from $owner, which neither Depends nor Recommends names"
        fi
    done
    [ -f "$store" ] || fail "no store file at start-up"
    touch -d '2 days ago' "$store"
    before=$(stat -c %Y "$store")
fi
kill -TERM "$game"
for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
    fail "the program did not end on SIGTERM"
    kill -KILL "$game"
fi
status_code=0
wait "$game" || status_code=$?
game=
[ "$status_code" -eq 0 ] || { tail -n 20 "$logfile" >&2; fail "exit status $status_code after SIGTERM"; }
if [ -f "$store" ] && [ "$(stat -c %Y "$store")" -eq "${before:-0}" ]; then
    grep -qx 'TotalRespostas=0' "$store" || fail "store file holds no TotalRespostas"
else
    fail "a run that counted nothing rewrote the totals on SIGTERM"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "PASS"
