# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by start.sh and check.sh. texlive-latex-base (pdflatex with amsmath, about 55 MB with
# texlive-base) sets the worked solution's LaTeX in a test; shared-mime-info and
# libglib2.0-bin (gio) let a test ask for the data set file's type as file managers do;
# dbus-daemon and at-spi2-core let the keyboard run read the window as a screen reader does.

taktomat_pakete=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev zlib1g-dev libgtest-dev libgmock-dev
    libbenchmark-dev fonts-liberation fonts-dejavu-core fonts-ocr-b xvfb xdotool imagemagick
    x11-utils poppler-utils python3 dpkg-dev lintian appstream man-db desktop-file-utils openbox qt6-translations-l10n
    texlive-latex-base shared-mime-info libglib2.0-bin dbus-daemon at-spi2-core)
# weston (with xwayland), qt6-wayland and wl-clipboard run the end-to-end tests in a Wayland
# session, natively and through Xwayland, and read its clipboard.
taktomat_pakete+=(weston xwayland qt6-wayland wl-clipboard)

pakete_installieren() {
    local fehlend=()
    for p in "${taktomat_pakete[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            als_root=(sudo)
        else
            echo "Fehlende Pakete: ${fehlend[*]} - bitte als root ausführen." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${als_root[@]}" apt-get update -q
    "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}

# Configures and builds one build folder: bauen <folder> [cmake options...]. The options
# are given every time, so a folder configured earlier with others follows them.
bauen() {
    local ordner=$1
    shift
    if [ -f "$ordner/build.ninja" ]; then
        cmake -S . -B "$ordner" "$@" >/dev/null
    else
        cmake -S . -B "$ordner" -G Ninja "$@"
    fi
    cmake --build "$ordner" -j "$(nproc)"
}
