#include "storage/atomar.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

int atomar_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                     bool auf_platte) {
    const std::filesystem::path ordner = pfad.parent_path();
    std::string name = ".";
    name.append(pfad.filename().string()).append(".XXXXXX");
    std::string vorlage = (ordner / name).string();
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
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return scheitern(errno);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (auf_platte && ::fsync(fd) != 0) return scheitern(errno);
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(vorlage.c_str());
        return fehler;
    }
    // The complete file takes its name in one step; without `ersetzen` an existing name is
    // never replaced (a hard link where the file system can't rename without replacing).
    int ergebnis;
    if (ersetzen) {
        ergebnis = ::rename(vorlage.c_str(), pfad.c_str());
    } else {
        ergebnis = ::renameat2(AT_FDCWD, vorlage.c_str(), AT_FDCWD, pfad.c_str(), RENAME_NOREPLACE);
        if (ergebnis != 0 && (errno == EINVAL || errno == ENOSYS)) {
            ergebnis = ::link(vorlage.c_str(), pfad.c_str());
            if (ergebnis == 0) ::unlink(vorlage.c_str());
        }
    }
    const int fehler = errno;
    if (ergebnis != 0) {
        ::unlink(vorlage.c_str());
        return fehler;
    }
    return 0;
}

} // namespace taktomat
