# The common part of the end-to-end tests, sourced by them: checks the tools, starts Xvfb
# (1024 x 768 x 24, or $XVFB_BILDSCHIRM, no window manager) on a free display in a temporary folder $arbeit,
# cleans up program and Xvfb on every exit, and offers pruefen, bild and farbe, and for the
# scripts that work with files: the working folder $ordner, programm_starten, abbrechen,
# box_bestaetigen, auswaehlen and datensatzmenue.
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

bild() { import -window root "$arbeit/shot.png"; }
farbe_schirm() { convert "$arbeit/shot.png" -format "%[hex:p{$1,$2}]" info:; }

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

# Answers the message box with that caption by Enter on its focused default button, or by
# the key given (alt+j for the Yes of a question whose default is No).
box_bestaetigen() { # <caption> [key]
    local box=
    for _ in $(seq 100); do
        box=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || abbrechen "keine Box \"$1\""
    sleep 0.3
    xdotool windowfocus --sync "$box" key "${2:-Return}"
    for _ in $(seq 50); do
        xdotool search --name "^$1\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    sleep 0.3
    xdotool windowfocus --sync "$fenster" 2>/dev/null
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
datensatzmenue() { auswaehlen 400 696 "$1"; }
