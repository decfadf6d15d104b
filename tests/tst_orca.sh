#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_orca.sh <game> <countries.tsv>
# A blind player's game with the real screen reader: the game and Orca on a
# virtual screen with the accessibility bus, speech through speech-dispatcher
# into a null sound card. A whole game and the list window are played by keys,
# and every step waits on what Orca's debug log says it spoke. ORCA_KEEP=1
# keeps the log and the rest of its temporary folder (named on failure).
set -euo pipefail

game=$1
table=$2
# Long enough for a loaded machine; a step that speaks at all does so in a
# second or two.
readonly step_timeout=${ORCA_STEP_TIMEOUT:-30}

# Everything this test starts is in its own process group, ended at the end.
if [ "$(ps -o pgid= $$ | tr -d ' ')" != "$$" ]; then
    exec setsid --wait "$0" "$@"
fi

work=$(mktemp -d)
# The processes this test started: its own process group, and the speech
# server, which Orca starts and which leaves the group.
started() {
    pgrep -g $$ | grep -vx $$ || true
    cat "$work/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true
}
cleanup() {
    trap - EXIT TERM INT
    disown -a
    local pids
    pids=$(started)
    [ -z "$pids" ] || kill -TERM $pids 2>/dev/null || true
    for _ in $(seq 50); do
        pids=$(started)
        [ -n "$pids" ] && kill -0 $pids 2>/dev/null || break
        sleep 0.1
    done
    pids=$(started)
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    [ -n "${ORCA_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# A home of its own: no sound card, Orca's and the game's settings.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' > "$HOME/.asoundrc"
# Speech through ALSA into that null card, in European Portuguese.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/"
ln -s /etc/speech-dispatcher/modules "$XDG_CONFIG_HOME/speech-dispatcher/modules"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nDefaultLanguage "pt"\n' \
    >> "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
unset SESSION_MANAGER

log=$work/orca.log
fail() {
    echo "tst_orca: $*" >&2
    [ -z "${ORCA_KEEP:-}" ] || echo "tst_orca: kept $work" >&2
    echo "--- what Orca spoke:" >&2
    grep -a 'SPEECH OUTPUT' "$log" >&2 || true
    echo "--- the end of Orca's log and output:" >&2
    tail -n 15 "$log" "$work/orca.out" >&2 || true
    exit 1
}

# spoken FROM PATTERN SECONDS: waits up to SECONDS until Orca speaks a line
# matching PATTERN (an extended regular expression) at or after line FROM of
# its log, and prints that spoken text; fails when it does not.
spoken() {
    local from=$1 pattern=$2 deadline=$((SECONDS + $3)) line
    while [ $SECONDS -lt $deadline ]; do
        line=$(tail -n +"$from" "$log" | grep -a 'SPEECH OUTPUT' | grep -aE -m1 -- "$pattern" || true)
        if [ -n "$line" ]; then
            printf '%s\n' "$line" | sed -E "s/^.*SPEECH OUTPUT: '//; s/'\{'established.*$//"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# wait_for FROM PATTERN: the same, for one step of the test.
wait_for() { spoken "$1" "$2" "$step_timeout" || fail "Orca never spoke /$2/"; }
mark() { echo $(($(wc -l < "$log") + 1)); }
key() { xdotool key "$@"; }

# The virtual screen, on the first free display, and a window manager.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

dbus-daemon --session --nofork --print-address=4 4> "$work/bus" > /dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
openbox > /dev/null 2>&1 &

# Debian's Orca, with its debug log written line by line as it speaks (it
# opens the file with Python's default, large blocks). Started again, once,
# if it has not come up in 20 seconds.
start_orca() {
: > "$log"
/usr/bin/python3 - "$log" > "$work/orca.out" 2>&1 <<'PYTHON' &
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_log(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PYTHON
orca=$!
}
start_orca
if ! spoken 1 'Screen reader on' 20 > /dev/null; then
    echo "tst_orca: Orca did not come up; its log ends:" >&2
    tail -n 15 "$log" >&2 || true
    kill -KILL "$orca" 2>/dev/null || true
    start_orca
    wait_for 1 'Screen reader on' > /dev/null
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" > "$work/game.log" 2>&1 &
said=$(wait_for 1 'Jogar')
echo "start: $said"

# asked SPOKEN: the country a flag's spoken description asks for.
asked() { printf '%s\n' "$1" | sed -E 's/^.*Qual é a bandeira de: (.*)$/\1/; s/[.]$//'; }
# shows SPOKEN: what that flag shows, as its spoken description says.
shows() { printf '%s\n' "${1%%. Pergunta *}"; }
# description_of NAME: the description of country NAME's flag in the table.
description_of() { awk -F '\t' -v name="$1" 'NR > 1 && $1 == name { print $3 }' "$table"; }

# Return starts a game; the focus lands on flag 1, which reads the question.
descriptions=$(tail -n +2 "$table" | cut -f 3)
from=$(mark)
key Return
question=$(wait_for "$from" 'Pergunta 1 de 20\. Qual é a bandeira de: ')
echo "question: $question"

for q in $(seq 1 20); do
    country=$(asked "$question")
    right=$(description_of "$country")
    [ -n "$right" ] || fail "'$country' is not a country of the table"
    if [ "$q" -eq 1 ]; then
        # An arrow key moves to the next flag, which is read, not chosen;
        # Space chooses it.
        from=$(mark)
        key Right
        said=$(wait_for "$from" 'Bandeira 2')
        echo "right arrow: $said"
        wait_for "$from" 'Pergunta 1 de 20\. ' > /dev/null
        from=$(mark)
        key space
        said=$(wait_for "$from" "SPEECH OUTPUT: '(Bandeira 2 )?(check box )?checked")
        echo "space: $said"
    fi
    # A digit chooses a flag and moves the focus there: its description is
    # read (flag 1 starts with the focus, so 2 and 3 always move it).
    digit=$((q % 2 + 2))
    from=$(mark)
    key "$digit"
    named=$(wait_for "$from" "Bandeira $digit")
    said=$(wait_for "$from" "Pergunta $q de 20\. Qual é a bandeira de: ")
    found=no
    while IFS= read -r d; do
        case "$said" in *"$d"*) found=yes; break ;; esac
    done <<< "$descriptions"
    [ "$found" = yes ] || fail "the chosen flag was read without its description: $said"
    [ "$q" -gt 1 ] || echo "choose: $named | $said"
    # The verdict follows from what was read: a flag that shows something
    # else than the asked country's flag is wrong; one that shows what only
    # that flag shows is right.
    verdict='(Certa|Errada)'
    if [ "$(shows "$said")" != "$right" ]; then
        verdict=Errada
    elif [ "$(grep -cxF -- "$right" <<< "$descriptions")" -eq 1 ]; then
        verdict=Certa
    fi

    from=$(mark)
    key Return
    said=$(wait_for "$from" "Resposta $verdict\. Pontuação: [0-9]+ de ${q}[^0-9]")
    echo "verdict $q: $said"
    if [ "$q" -lt 20 ]; then
        question=$(wait_for "$from" "Pergunta $((q + 1)) de 20\. Qual é a bandeira de: ")
        [ "$q" -gt 1 ] || echo "question 2: $question"
    fi
done
score=$(printf '%s\n' "$said" | sed -E 's/^.*Pontuação: ([0-9]+) de 20.*$/\1/')
said=$(wait_for "$from" "Jogo terminado\\. Clica em Jogar para novo jogo\\. Acertaste $score de 20")
echo "end: $said"

# Out of the message box, Tab goes from Jogar to Lista.
from=$(mark)
key Return
wait_for "$from" 'Jogar' > /dev/null
from=$(mark)
key Tab
wait_for "$from" 'Lista' > /dev/null
from=$(mark)
key Return
said=$(wait_for "$from" 'Pesquisar país')
echo "list: $said"
said=$(wait_for "$from" "'197 países na lista")
echo "list: $said"
# Narrowed to one row; Tab goes to the table, which reads that row: what its
# flag shows and its country, once.
xdotool type --delay 50 'alem'
row=$(mark)
key Tab
said=$(wait_for "$row" "'Bandeira: três faixas horizontais: preta, vermelha e amarela")
echo "list row: $said"
said=$(wait_for "$row" "'Alemanha")
echo "list row: $said"
# Tab again: back in the search box, which Orca reads by what it holds.
from=$(mark)
key Tab
said=$(wait_for "$from" "SPEECH OUTPUT: '(Pesquisar país|alem)")
echo "tab from the table: $said"
times=$(tail -n +"$row" "$log" | grep -a 'SPEECH OUTPUT' | grep -ac 'Alemanha' || true)
[ "$times" -eq 1 ] || fail "the row was read with its country $times times"
