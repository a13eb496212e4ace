# The common part of the end-to-end tests, sourced by them: checks the tools, starts Xvfb
# (1024 x 768 x 24, or $XVFB_BILDSCHIRM, no window manager) on a free display in a temporary folder $arbeit,
# cleans up program and Xvfb on every exit, and offers pruefen, bild, farbe, warten_auf_farbe
# and fenster_warten, and for the scripts that work with files: the working folder $ordner,
# programm_starten, abbrechen, box_warten, box_weg, box_bestaetigen, auswaehlen, befehlsplatz
# and datensatzmenue.
# Places are picture pixels (0 .. 1023, 0 .. 739 at 100 %): programm_starten finds where the
# picture lies on the screen ($bx, $by, below the menu bar), and maus, farbe and auswaehlen
# add it; farbe_schirm and xdotool itself take screen pixels.
# Exits 77 (skipped) when Xvfb is not installed. Usage: source xvfb_sitzung.sh <tools...>

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb ist nicht installiert: Test übersprungen."
    exit 77
fi
for werkzeug in xdotool import convert "$@"; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt." >&2; exit 1; }
done

arbeit=$(mktemp -d)
xvfb_pid=
programm_pid=
aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler=0
pruefen() { # <description> <expected> <actual>
    if [ "$2" != "$3" ]; then
        echo "FEHLER: $1: erwartet $2, gefunden $3" >&2
        fehler=1
    fi
}

# Xvfb picks a free display number itself and tells it through a pipe.
exec 3>"$arbeit/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_BILDSCHIRM:-1024x768x24}" -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$arbeit/display" ] && break
    sleep 0.1
done
[ -s "$arbeit/display" ] || { echo "Xvfb startet nicht:" >&2; cat "$arbeit/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$arbeit/display")"
mkdir -m 700 "$arbeit/xdg"
export XDG_RUNTIME_DIR="$arbeit/xdg"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

bild() { import -window root "$arbeit/shot.png"; }
farbe_schirm() { convert "$arbeit/shot.png" -format "%[hex:p{$1,$2}]" info:; }

# Waits for a visible window whose name matches and prints its id; empty after about 5 s.
fenster_warten() { # <name pattern>
    local id=
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# The picture's top-left corner on the screen, and the picture's height in screen pixels
# (the window at 100 % is the menu bar above the 1024 x 740 picture).
bx=0
by=0
bildhoehe=${BILDHOEHE:-740}
bild_finden() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    bx=$X
    by=$((Y + HEIGHT - bildhoehe))
}
# A picture pixel's colour in the newest screenshot; the pointer to a picture pixel, then
# the xdotool commands that follow (click 1, mousedown 1 ...).
farbe() { farbe_schirm $((bx + $1)) $((by + $2)); }
# Takes screenshots until the picture pixel has the colour (about 10 s at most, or until the
# program has ended); false when it never had.
warten_auf_farbe() { # <x> <y> <colour>
    for _ in $(seq 50); do
        bild
        [ "$(farbe "$1" "$2")" = "$3" ] && return 0
        [ -n "$programm_pid" ] && ! kill -0 "$programm_pid" 2>/dev/null && break
        sleep 0.2
    done
    return 1
}
maus() { # <x> <y> [xdotool commands...]
    local x=$1 y=$2
    shift 2
    xdotool mousemove $((bx + x)) $((by + y)) "$@"
}
# A part of the newest screenshot in picture pixels: <w>x<h>+<x>+<y> for convert -crop.
ausschnitt() { # <w> <h> <x> <y>
    echo "$1x$2+$((bx + $3))+$((by + $4))"
}

# The working folder of the program started by programm_starten.
ordner="$arbeit/ordner"
mkdir "$ordner"

# Ends the test: the reason, the working folder and what the program printed.
abbrechen() { # <description>
    echo "FEHLER: $1" >&2
    ls -la "$ordner" >&2
    cat "$arbeit/programm.log" 2>/dev/null >&2
    exit 1
}

# Starts the program in $ordner, waits for its window ($fenster) and gives it the focus.
# A program that ends before its window appears is reported with its exit status and its
# output, and started once more: seen once in a parallel test run, where it ended at once
# with SIGABRT and no output.
programm_starten() { # <path of taktomat> [arguments...]
    local versuch status
    programm_pfad=$1
    for versuch in 1 2; do
        (cd "$ordner" && exec "$@") >"$arbeit/programm.log" 2>&1 &
        programm_pid=$!
        fenster=
        for _ in $(seq 100); do
            fenster=$(xdotool search --name "^TAKTOMAT – " 2>/dev/null | head -n1)
            [ -n "$fenster" ] && break
            kill -0 "$programm_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$fenster" ] && break
        kill -0 "$programm_pid" 2>/dev/null && break
        wait "$programm_pid"
        status=$?
        echo "Das Programm endete vor seinem Fenster (Versuch $versuch, Status $status):" >&2
        cat "$arbeit/programm.log" >&2
        programm_pid=
    done
    [ -n "$fenster" ] || abbrechen "kein Fenster"
    sleep 0.5
    xdotool windowfocus --sync "$fenster"
    bild_finden
}

# Waits for the message box with that caption and prints its id; ends the test when none
# comes.
box_warten() { # <caption>
    local box
    box=$(fenster_warten "^$1\$")
    [ -n "$box" ] || abbrechen "keine Box \"$1\""
    sleep 0.3
    echo "$box"
}
# Waits until the box is gone; ends the test when it stays.
box_weg() { # <window id>
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^(Bestätigen|Informationen|Fehler|Warnung)\$" 2>/dev/null |
            grep -qx "$1" || return 0
        sleep 0.1
    done
    abbrechen "die Box $1 bleibt"
}

# Answers the message box with that caption by Enter on its focused default button, or by
# the key given (alt+j for the Yes of a question whose default is No).
box_bestaetigen() { # <caption> [key]
    local box
    box=$(box_warten "$1") || exit 1
    xdotool windowfocus --sync "$box" key "${2:-Return}"
    box_weg "$box"
    sleep 0.3
    xdotool windowfocus --sync "$fenster" 2>/dev/null
}

# A drag with the mouse from the first point through the others, in steps as a hand would;
# then the pointer is moved away from the plan.
ziehen() { # <x y> <x y> ...
    maus $1 mousedown 1
    shift
    for p in "$@"; do
        maus $p
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
    maus 600 600
    sleep 0.3
}

# Waits until the window's title starts with that text (about 5 s at most) and prints the
# title up to the wide gap before its note on causal functions, without the mark of a
# changed data set.
titel_warten() { # <start of the title>
    local t=
    for _ in $(seq 50); do
        t=$(xdotool getwindowname "$fenster")
        case "$t" in "$1"*) break ;; esac
        sleep 0.1
    done
    t=${t%%      *}
    t=${t%\[\*\]}
    echo "${t%\*}"
}

# Opens a drop-down list with the mouse and picks its item by the keyboard.
auswaehlen() { # <x> <y> <item index>
    maus "$1" "$2" click 1
    sleep 0.5
    xdotool key Home
    for _ in $(seq "$3"); do xdotool key Down; done
    xdotool key Return
    sleep 0.5
}
# The place of a data-set command in its list, by the command's name (speichern, einlesen,
# loeschen, differenzengleichung, ...), from the table the build writes beside the program
# (datensatzbefehle.txt; $TAKTOMAT_BEFEHLE names another).
befehlsplatz() { # <name>
    local liste=${TAKTOMAT_BEFEHLE:-$(dirname "${programm_pfad:-.}")/datensatzbefehle.txt}
    local platz
    [ -r "$liste" ] || abbrechen "keine Befehlsliste $liste"
    platz=$(awk -v n="$1" '$2 == n { print $1 }' "$liste")
    [ -n "$platz" ] || abbrechen "kein Datensatzbefehl \"$1\""
    echo "$platz"
}
# Chooses a data-set command in the bar's list by its name.
datensatzmenue() { # <name>
    local platz
    platz=$(befehlsplatz "$1") || exit 1
    auswaehlen 400 696 "$platz"
}
