# The common part of the end-to-end tests, sourced by them: checks the tools, starts Xvfb
# (1024 x 768 x 24, no window manager) on a free display in a temporary folder $arbeit,
# cleans up program and Xvfb on every exit, and offers pruefen, bild and farbe.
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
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
farbe() { convert "$arbeit/shot.png" -format "%[hex:p{$1,$2}]" info:; }
