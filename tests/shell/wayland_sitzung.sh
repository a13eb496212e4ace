# The common part of the Wayland end-to-end tests, sourced by them: a weston session with its
# X11 back end in a window on the tests' own Xvfb screen (xvfb_sitzung.sh, whose helpers
# pruefen, bild, farbe_schirm, farbe, abbrechen and $arbeit, $ordner it keeps). xdotool
# types and clicks into weston's window, weston hands that on to its clients as a real seat.
# The output is $WAYLAND_AUSGABE (default 1280x1024) with weston's panel (32 pixels) at its
# bottom, or at its top with $WAYLAND_PANEL=oben: the client is not told of it, as on the
# usual desktops. The Xvfb screen is a little larger, so the pointer can leave weston's
# window.
# weston_starten [--xwayland] starts weston, programm_starten_wayland native|xwayland starts
# the program natively (Qt's wayland plugin) or on xcb through the Xwayland that weston
# runs, and finds its picture on the screen. Everything is ended on every exit.
# A Wayland client does not know where its window lies: the scripts find it in the
# screenshot (bildschirm.py): $bx, $by where the exact picture lies, or the box
# $rx $ry $rw $rh in which the screen differs from the empty desktop.
# Exits 77 (skipped) when weston, Xwayland or Qt's wayland plugin is missing.
# Usage: source wayland_sitzung.sh <tools...>

hier=$(dirname "${BASH_SOURCE[0]}")
for werkzeug in weston Xwayland python3; do
    command -v "$werkzeug" >/dev/null || {
        echo "$werkzeug ist nicht installiert: Wayland-Test übersprungen."
        exit 77
    }
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || {
    echo "Qt's Wayland-Plugin (qt6-wayland) ist nicht installiert: Wayland-Test übersprungen."
    exit 77
}

ausgabe=${WAYLAND_AUSGABE:-1280x1024}
ausgabe_b=${ausgabe%x*}
ausgabe_h=${ausgabe#*x}
panel=32
panel_lage=${WAYLAND_PANEL:-unten}
# The rows the panel leaves to the windows: [frei_oben, frei_unten).
if [ "$panel_lage" = oben ]; then frei_oben=$panel frei_unten=$ausgabe_h; else frei_oben=0 frei_unten=$((ausgabe_h - panel)); fi
export XVFB_BILDSCHIRM="$((ausgabe_b + 40))x$((ausgabe_h + 40))x24"
source "$hier/xvfb_sitzung.sh" "$@"

weston_pid=
# The program and weston end before the X server they draw on.
wayland_aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait "$programm_pid" "$weston_pid" 2>/dev/null
    programm_pid=
    aufraeumen
}
trap wayland_aufraeumen EXIT

# No animations, no clock and no launchers: the empty desktop stays the same picture.
cat >"$arbeit/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=@LAGE@
clock-format=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff5a6e82
EOF
sed -i "s/@LAGE@/$([ "$panel_lage" = oben ] && echo top || echo bottom)/" "$arbeit/weston.ini"

# Two screenshots with the same pixels (their files differ in their time stamps).
gleich() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

wayland_socket=taktomat-wl
weston_starten() { # [--xwayland] [other weston options...]
    weston --config="$arbeit/weston.ini" --backend=x11-backend.so --width="$ausgabe_b" \
        --height="$ausgabe_h" --socket="$wayland_socket" "$@" >"$arbeit/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ] && break
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ] || { cat "$arbeit/weston.log" >&2; abbrechen "weston startet nicht"; }
    xwayland_display=
    if [[ " $* " == *" --xwayland "* ]]; then
        for _ in $(seq 50); do
            xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$arbeit/weston.log")
            [ -n "$xwayland_display" ] && break
            sleep 0.1
        done
        [ -n "$xwayland_display" ] || abbrechen "weston nennt kein Xwayland"
    fi
    # The empty desktop, once weston has drawn it and it stays.
    local vorher=
    for _ in $(seq 50); do
        bild
        [ -n "$vorher" ] && gleich "$arbeit/shot.png" "$vorher" &&
            [ "$(farbe_schirm 10 $((ausgabe_h / 2)))" = 5A6E82 ] && break
        cp "$arbeit/shot.png" "$arbeit/vorher.png"
        vorher="$arbeit/vorher.png"
        sleep 0.2
    done
    cp "$arbeit/shot.png" "$arbeit/leer.png"
}

# weston's X11 back end moves its pointer by the X pointer's steps, and puts it where the X
# pointer enters its window: each click first leaves the window, so both pointers agree.
klicken() { # <screen x> <screen y>
    xdotool mousemove $((ausgabe_b + 20)) $((ausgabe_h + 20))
    sleep 0.05
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}
# A click on a picture pixel (the picture found by programm_starten_wayland).
klick() { klicken $((bx + $1)) $((by + $2)); }

# Starts the program in $ordner: native (wayland plugin) or xwayland (xcb on weston's
# Xwayland, WAYLAND_DISPLAY set as on such a desktop). With $wl_bild, the exact picture of
# the view it starts with, it waits until that picture lies on the screen ($bx, $by);
# otherwise until the screen differs from the empty desktop and stays ($rx $ry $rw $rh).
programm_starten_wayland() { # native|xwayland <path of taktomat> [arguments...]
    local art=$1 ort
    shift
    programm_pfad=$1
    if [ "$art" = native ]; then
        (cd "$ordner" && WAYLAND_DISPLAY=$wayland_socket QT_QPA_PLATFORM=wayland exec "$@") \
            >"$arbeit/programm.log" 2>&1 &
    else
        (cd "$ordner" && DISPLAY=$xwayland_display WAYLAND_DISPLAY=$wayland_socket \
            QT_QPA_PLATFORM=xcb exec "$@") >"$arbeit/programm.log" 2>&1 &
    fi
    programm_pid=$!
    for _ in $(seq 60); do
        kill -0 "$programm_pid" 2>/dev/null || abbrechen "das Programm endete vor seinem Fenster"
        sleep 0.25
        bild
        if [ -n "${wl_bild:-}" ]; then
            ort=$(python3 "$hier/bildschirm.py" finden "$arbeit/shot.png" "$wl_bild") || continue
            read -r bx by <<<"$ort"
            return 0
        fi
        python3 "$hier/bildschirm.py" rahmen "$arbeit/shot.png" "$arbeit/leer.png" \
            "$frei_oben" "$frei_unten" >/dev/null || continue
        ruhig_warten
        return 0
    done
    abbrechen "kein Fenster auf dem Bildschirm"
}

# Waits until the screen differs from the empty desktop beside the panel and stays so for
# two screenshots (about 12 s at most), and sets $rx $ry $rw $rh to the box of what differs.
ruhig_warten() {
    local alt= neu=
    for _ in $(seq 40); do
        sleep 0.3
        bild
        neu=$(python3 "$hier/bildschirm.py" rahmen "$arbeit/shot.png" "$arbeit/leer.png" \
            "$frei_oben" "$frei_unten") || continue
        [ "$neu" = "$alt" ] && break
        [ -n "$programm_pid" ] && ! kill -0 "$programm_pid" 2>/dev/null && break
        alt=$neu
    done
    read -r rx ry rw rh <<<"${neu:-0 0 0 0}"
}
# "ja" when the lower right of that box shows a whole button: the bar's "Beenden".
beenden_sichtbar() { python3 "$hier/bildschirm.py" knopf "$arbeit/shot.png" "$rx" "$ry" "$rw" "$rh"; }

# A message box has no place the scripts could ask for: waits until the screen changes from
# the screenshot before, then answers by Enter (its focused default button) or the key given.
box_antworten() { # <screenshot before> [key]
    for _ in $(seq 40); do
        bild
        gleich "$arbeit/shot.png" "$1" || break
        sleep 0.1
    done
    sleep 0.4
    xdotool key "${2:-Return}"
    sleep 0.5
}
