#include "storage/systemfehler.h"

#include <cerrno>
#include <cstring>

namespace taktomat {

std::string fehlergrund(int fehler) {
    switch (fehler) {
    case ENOENT:
        return "Die Datei existiert nicht.";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert.";
    case EISDIR:
        return "Das ist ein Ordner.";
    case ENOSPC:
        return "Der Datenträger ist voll.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case EEXIST:
        return "Die Datei existiert bereits.";
    default:
        return std::strerror(fehler);
    }
}

} // namespace taktomat
