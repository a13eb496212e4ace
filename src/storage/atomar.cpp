#include "storage/atomar.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

std::filesystem::path ordner_von(const std::filesystem::path& pfad) {
    std::filesystem::path ordner = pfad.parent_path();
    return ordner.empty() ? std::filesystem::path(".") : ordner;
}

int alles_schreiben(int fd, std::string_view bytes, bool auf_platte) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return auf_platte && ::fsync(fd) != 0 ? errno : 0;
}

// The folder entry of a new or renamed file reaches the disk only when the folder is
// synced. File systems that can't sync a folder say so with EINVAL; that is no fault.
int ordner_sichern(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int fehler = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    if (fehler == EINVAL || fehler == EROFS || fehler == EOPNOTSUPP || fehler == EBADF) fehler = 0;
    return fehler;
}

// An existing regular file that is write-protected is the user's wish: it is not replaced.
// The write bits count for root too, who may write anything.
int ersetzen_erlaubt(const std::filesystem::path& pfad) {
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if ((st.st_mode & 0222) == 0) return EACCES;
    if (::access(pfad.c_str(), W_OK) != 0) return errno == EROFS ? EROFS : EACCES;
    return 0;
}

std::string zufallsendung() {
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator a thread: the batch export writes from several threads at once.
    thread_local std::mt19937 zufall(std::random_device{}());
    std::uniform_int_distribution<int> wahl(0, 61);
    std::string s(6, 'x');
    for (char& c : s) c = zeichen[wahl(zufall)];
    return s;
}

std::filesystem::path zwischenname(const std::filesystem::path& pfad) {
    std::string name = ".";
    name.append(pfad.filename().string()).append(".").append(zufallsendung());
    return ordner_von(pfad) / name;
}

// Gives the complete named file `quelle` the name `pfad` (see atomar_schreiben); `quelle`
// is gone afterwards in every case.
int benennen(const std::string& quelle, const std::filesystem::path& pfad, bool ersetzen) {
    int ergebnis;
    if (ersetzen) {
        ergebnis = ::rename(quelle.c_str(), pfad.c_str());
    } else {
        ergebnis = ::renameat2(AT_FDCWD, quelle.c_str(), AT_FDCWD, pfad.c_str(), RENAME_NOREPLACE);
        // A hard link where the file system can't rename without replacing.
        if (ergebnis != 0 && (errno == EINVAL || errno == ENOSYS)) {
            ergebnis = ::link(quelle.c_str(), pfad.c_str());
            if (ergebnis == 0) ::unlink(quelle.c_str());
        }
    }
    const int fehler = errno;
    if (ergebnis != 0) {
        ::unlink(quelle.c_str());
        return fehler;
    }
    return 0;
}

// The temporary file without a name; -2 when the folder does not give one.
int unbenannt_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                        bool auf_platte) {
    const std::filesystem::path ordner = ordner_von(pfad);
    const int fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Any refusal is left to the named way, whose errors say what is wrong with the folder
    // (a deleted folder refuses an unnamed file with EPERM, not ENOENT).
    if (fd < 0) return -2;
    if (const int fehler = alles_schreiben(fd, bytes, auf_platte); fehler != 0) {
        ::close(fd);
        return fehler;
    }
    // An unnamed file gets its name through its entry in /proc; without /proc it can't.
    const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
    auto verknuepfen = [&](const std::filesystem::path& ziel) {
        return ::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, ziel.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    };
    int fehler;
    if (!ersetzen) {
        fehler = verknuepfen(pfad);
    } else {
        // No call gives a file a name that replaces another; a short-lived name is renamed.
        std::filesystem::path zwischen;
        do {
            zwischen = zwischenname(pfad);
            fehler = verknuepfen(zwischen);
        } while (fehler == EEXIST);
        if (fehler == 0) fehler = benennen(zwischen, pfad, true);
    }
    ::close(fd);
    if (fehler == ENOENT && ::access("/proc/self/fd", F_OK) != 0) return -2;
    return fehler;
}

int benannt_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                      bool auf_platte) {
    std::string name = ".";
    name.append(pfad.filename().string()).append(".XXXXXX");
    std::string vorlage = (ordner_von(pfad) / name).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return errno;
    auto scheitern = [&](int fehler) {
        ::close(fd);
        ::unlink(vorlage.c_str());
        return fehler;
    };
    // mkstemp creates the file for the owner only; ours are ordinary files. The mask can
    // only be read by setting it, which must happen once: two threads writing at the same
    // time would otherwise read each other's 0 and leave the process without a mask.
    static const mode_t maske = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    if (::fchmod(fd, 0666 & ~maske) != 0) return scheitern(errno);
    if (const int fehler = alles_schreiben(fd, bytes, auf_platte); fehler != 0)
        return scheitern(fehler);
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(vorlage.c_str());
        return fehler;
    }
    return benennen(vorlage, pfad, ersetzen);
}

// ".TAKTOMAT" two digits "." DAT, BMP or PNG "." six letters or digits.
bool ist_zwischenname(std::string_view n) {
    if (n.size() != 22 || n.substr(0, 9) != ".TAKTOMAT") return false;
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (!ziffer(n[9]) || !ziffer(n[10]) || n[11] != '.' || n[15] != '.') return false;
    const std::string_view endung = n.substr(12, 3);
    if (endung != "DAT" && endung != "BMP" && endung != "PNG") return false;
    for (char c : n.substr(16))
        if (!ziffer(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return false;
    return true;
}

} // namespace

int atomar_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                     bool auf_platte) {
    if (ersetzen)
        if (const int fehler = ersetzen_erlaubt(pfad); fehler != 0) return fehler;
    int fehler = unbenannt_schreiben(pfad, bytes, ersetzen, auf_platte);
    if (fehler == -2) fehler = benannt_schreiben(pfad, bytes, ersetzen, auf_platte);
    if (fehler != 0) return fehler;
    return auf_platte ? ordner_sichern(ordner_von(pfad)) : 0;
}

int zwischendateien_entfernen(const std::filesystem::path& ordner, std::chrono::seconds alter) {
    const int ofd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ofd < 0) return 0;
    DIR* d = ::fdopendir(ofd);
    if (d == nullptr) {
        ::close(ofd);
        return 0;
    }
    const std::time_t grenze = std::time(nullptr) - static_cast<std::time_t>(alter.count());
    int entfernt = 0;
    while (const dirent* e = ::readdir(d)) {
        if (!ist_zwischenname(e->d_name)) continue;
        struct stat st;
        if (::fstatat(ofd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= grenze) continue;
        if (::unlinkat(ofd, e->d_name, 0) == 0) ++entfernt;
    }
    ::closedir(d);
    return entfernt;
}

} // namespace taktomat
