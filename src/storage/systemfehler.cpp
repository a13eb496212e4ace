/*
 * Maps an errno value to a finished German sentence through one switch; the write variant rewords
 * a single case and hands all others to the general function. Both work only on the number passed
 * in and never read errno themselves, so the caller must save it before another call overwrites
 * it.
 */
#include "storage/systemfehler.h"

#include <cerrno>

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
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    // An exhausted quota (EDQUOT) reads as a full disk, even if the disk itself still has room.
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case EEXIST:
        return "Die Datei existiert bereits.";
    case ELOOP:
        return "Der Pfad enthält zu viele symbolische Verknüpfungen.";
    case EIO:
        return "Ein- oder Ausgabefehler des Datenträgers.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
    case ENOMEM:
        return "Der Arbeitsspeicher reicht nicht aus.";
    case EFBIG:
        return "Die Datei ist zu groß.";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei ist in Benutzung.";
    case ENXIO:
    case ENODEV:
        return "Das Gerät ist nicht vorhanden.";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, and ENOTSUP the same as EOPNOTSUPP;
    // adding either as a further label would not compile.
    case EAGAIN:
        return "Die Datei ist vorübergehend nicht verfügbar.";
    case EXDEV:
        return "Die Datei liegt auf einem anderen Datenträger.";
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT:
        return "Der Netzwerk-Datenträger ist nicht erreichbar.";
    case EMLINK:
        return "Der Ordner nimmt keine weiteren Einträge auf.";
    case ENOEXEC:
        return "Die Datei ist kein ausführbares Programm.";
    case EBADF:
        return "Die Ausgabe ist geschlossen.";
    case EPIPE:
        return "Der Empfänger der Ausgabe ist beendet.";
    case EOPNOTSUPP:
    case EINVAL:
        return "Das Dateisystem unterstützt diesen Vorgang nicht.";
    // Also takes 0 and negative values: 0 gives "Systemfehler Nummer 0."
    default:
        return "Systemfehler Nummer " + std::to_string(fehler) + ".";
    }
}

std::string schreibfehlergrund(int fehler) {
    // Must come before the delegation, which would answer ENOENT with the sentence about a missing
    // file.
    if (fehler == ENOENT) return "Der Ordner der Datei existiert nicht (mehr).";
    return fehlergrund(fehler);
}

} // namespace taktomat
