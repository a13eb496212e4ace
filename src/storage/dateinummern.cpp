#include "storage/dateinummern.h"

#include "model/zahltext.h"
#include "storage/datensatzdatei.h"
#include "storage/systemfehler.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

std::string bitmap_dateiname(int nr) {
    return "TAKTOMAT" + text_nummer(nr) + ".BMP";
}

bool name_belegt(const std::string& name) {
    struct stat st;
    if (::lstat(name.c_str(), &st) == 0) return true;
    return errno != ENOENT;
}

std::optional<int> freie_nummer(std::string (*dateiname)(int)) {
    for (int nr = 1; nr <= 99; ++nr) {
        struct stat st;
        if (::lstat(dateiname(nr).c_str(), &st) == 0) continue;
        if (errno == ENOENT) return nr;
        // Not a fault of this name but of the folder (no right to search it, a damaged
        // disk): every other name would fail alike.
        const int fehler = errno;
        std::error_code ec;
        const std::filesystem::path aktuell = std::filesystem::current_path(ec);
        std::string ordner(1, '.');
        if (!ec) ordner = aktuell.string();
        throw Ordnerfehler(
            "Im Ordner " + ordner +
            " kann nicht nach freien Nummern gesucht werden: " + fehlergrund(fehler));
    }
    return std::nullopt;
}

namespace {

// The first line of a regular file (up to CR or LF), or nothing when it can't be opened
// and read. Non-blocking, so that a pipe of that name does not stop the program; a symbolic
// link is not followed.
std::optional<std::string> erste_zeile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string zeile;
    char puffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        const std::string_view teil(puffer, static_cast<std::size_t>(n));
        const std::size_t ende = teil.find_first_of("\r\n");
        zeile.append(teil.substr(0, ende));
        // A line longer than any Kenntext is still listed whole, up to a sane length.
        if (ende != std::string_view::npos || zeile.size() > 4096) break;
    }
    ::close(fd);
    // As loading shows it: without a byte-order mark.
    while (zeile.rfind("\xEF\xBB\xBF", 0) == 0) zeile.erase(0, 3);
    return zeile;
}

} // namespace

bool datei_lesbar(const std::string& name) {
    return erste_zeile(name).has_value();
}

std::vector<Listeneintrag> datensaetze_auflisten(int von) {
    std::vector<Listeneintrag> liste;
    for (int nr = von; nr <= 99; ++nr)
        if (auto zeile = erste_zeile(datensatz_dateiname(nr))) liste.push_back({nr, *zeile});
    return liste;
}

bool datei_loeschen(const std::string& name) {
    return ::unlink(name.c_str()) == 0;
}

} // namespace taktomat
