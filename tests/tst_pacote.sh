#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: builds it with scripts/make-package,
# unpacks it with dpkg-deb into a temporary root (nothing is installed into
# this machine), checks what it holds and what it says of itself, then starts
# the unpacked program, ends it with SIGTERM and expects its totals saved.
#
#   tst_pacote.sh <build folder for the package>
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src=$(dirname "$here")
build=${1:?usage: tst_pacote.sh <build folder>}
id=org.quorbel.Bandeiras

falhas=0
falha() { echo "FAIL: $*" >&2; falhas=$((falhas + 1)); }
passo() { echo "--- $*"; }

tmp=$(mktemp -d)
jogo=
fim() {
    [ -n "$jogo" ] && kill -KILL "$jogo" 2>/dev/null
    rm -rf "$tmp"
}
trap fim EXIT

passo "building the package"
deb=$("$src/scripts/make-package" "$build" | tail -n 1)
[ -f "$deb" ] || { echo "FAIL: no package built" >&2; exit 1; }
echo "$deb"

root=$tmp/root
dpkg-deb -x "$deb" "$root"

passo "files"
esperados=(
    usr/games/quorbel-bandeiras
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/quorbel-bandeiras.6.gz
    usr/share/doc/quorbel-bandeiras/copyright
    usr/share/doc/quorbel-bandeiras/changelog.gz
)
for lado in 16 22 24 32 48 64 128 256; do
    esperados+=("usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
done
diff -u <(printf '%s\n' "${esperados[@]}" | sort) \
        <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) \
    || falha "the package's files differ from the list above (-expected +packaged)"
[ -x "$root/usr/games/quorbel-bandeiras" ] || falha "the program is not executable"
for lado in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png
    [ -f "$png" ] || continue
    # PNG header: width and height, big-endian, at bytes 16 and 20.
    medida=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$medida" = "${lado}x${lado}" ] || falha "icon ${lado}x${lado} is $medida"
done

passo "control fields"
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = quorbel-bandeiras ] || falha "Package is $(campo Package)"
[ "$(campo Section)" = games ] || falha "Section is $(campo Section)"
[ -n "$(campo Maintainer)" ] || falha "no Maintainer"
depende=$(campo Depends)
echo "Depends: $depende"
pacotes_dependidos=$(tr ',' '\n' <<<"$depende" | sed 's/(.*//; s/|.*//; s/[[:space:]]//g' | sort -u)
# Every package named must exist and be satisfiable: apt resolves the
# package against this machine without installing anything.
apt-get install --simulate --no-install-recommends -qq "$deb" >"$tmp/apt.txt" 2>&1 \
    || { cat "$tmp/apt.txt" >&2; falha "apt cannot satisfy the package's Depends"; }
echo "$depende" | grep -q 'libasan\|libubsan' && falha "the package depends on a sanitizer runtime"

passo "lintian"
raiz=()
[ "$(id -u)" -eq 0 ] && raiz=(--allow-root)
lintian "${raiz[@]}" --fail-on error "$deb" || falha "lintian reports errors"

passo "desktop entry, metainfo, manual page"
entrada=$root/usr/share/applications/$id.desktop
desktop-file-validate "$entrada" || falha "desktop-file-validate"
chave() { sed -n "s/^$1=//p" "$entrada"; }
[ "$(chave Icon)" = "$id" ] || falha "Icon= is $(chave Icon)"
[ "$(chave Exec)" = /usr/games/quorbel-bandeiras ] || falha "Exec= is $(chave Exec)"
[ -x "$root$(chave Exec)" ] || falha "Exec= names no program in the package"
chave Categories | grep -q '^Game;' || falha "Categories= does not file it under Game"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || falha "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || falha "metainfo id is not $id"
grep -q ">$id.desktop</launchable>" "$metainfo" || falha "metainfo launchable is not $id.desktop"
grep -q "<release version=\"$(campo Version)\"" "$metainfo" \
    || falha "metainfo has no release entry for version $(campo Version)"
avisos=$(zcat "$root/usr/share/man/man6/quorbel-bandeiras.6.gz" | groff -ww -man -Tutf8 -z 2>&1)
[ -z "$avisos" ] || { echo "$avisos" >&2; falha "groff warns about the manual page"; }

passo "running the unpacked program"
config=$tmp/config
mkdir -p "$config"
loja="$config/Quorbel/Quorbel Bandeiras.conf"
registo=$tmp/jogo.log
# Qt logs each flush of a window's pixels: the main window's first one means
# it is up and the event loop is running.
env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" \
    QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$root/usr/games/quorbel-bandeiras" 2>"$registo" &
jogo=$!
for _ in $(seq 600); do
    grep -q 'Flushing QRegion.* of TfrmP' "$registo" && break
    kill -0 "$jogo" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q 'Flushing QRegion.* of TfrmP' "$registo"; then
    tail -n 20 "$registo" >&2
    falha "the main window never came up"
else
    # What the running program opened but does not link: plugins, fonts,
    # Qt's catalogue. Each comes from a package the .deb depends on.
    mapeados=$(grep -oE '/[^ ]*(/qt6/plugins/|/fonts/|/qt6/translations/)[^ ]*' "/proc/$jogo/maps" | sort -u)
    grep -q 'qt_pt_PT\.qm$' <<<"$mapeados" || falha "Qt's European Portuguese catalogue was not loaded"
    for ficheiro in $mapeados; do
        dono=$(dpkg -S "$(readlink -f "$ficheiro")" 2>/dev/null | head -n 1 | cut -d: -f1)
        if [ -z "$dono" ]; then
            falha "$ficheiro belongs to no package"
        elif ! grep -qx "$dono" <<<"$pacotes_dependidos"; then
            falha "the program opens $ficheiro from $dono, which Depends does not name"
        fi
    done
    [ -f "$loja" ] || falha "no store file at start-up"
    touch -d '2 days ago' "$loja"
    antes=$(stat -c %Y "$loja")
fi
kill -TERM "$jogo"
for _ in $(seq 300); do
    kill -0 "$jogo" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$jogo" 2>/dev/null; then
    falha "the program did not end on SIGTERM"
    kill -KILL "$jogo"
fi
estado=0
wait "$jogo" || estado=$?
jogo=
[ "$estado" -eq 0 ] || { tail -n 20 "$registo" >&2; falha "exit status $estado after SIGTERM"; }
if [ -f "$loja" ] && [ "$(stat -c %Y "$loja")" -gt "${antes:-0}" ]; then
    grep -qx 'TotalRespostas=0' "$loja" || falha "store file holds no TotalRespostas"
else
    falha "the totals were not written on SIGTERM"
fi

if [ "$falhas" -gt 0 ]; then
    echo "$falhas failure(s)" >&2
    exit 1
fi
echo "PASS"
