#include "hauptprogramm.h"

#include "ausgabepruefung.h"
#include "export_befehle.h"

#include "storage/systemfehler.h"

#include <cerrno>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace taktomat {

std::string ausgabe_schreiben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        // A descriptor its parent left non-blocking is full for the moment: wait until the
        // reader has taken some, rather than cut the output there.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd warten{fd, POLLOUT, 0};
            if (::poll(&warten, 1, -1) >= 0 || errno == EINTR) continue;
        }
        if (n <= 0) {
            const int fehler = n < 0 ? errno : ENOSPC;
            return std::string("taktomat-export: Die Standardausgabe kann nicht geschrieben "
                               "werden: ")
                .append(fehlergrund(fehler))
                .append("\n");
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return {};
}

int hauptprogramm(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    // Standard output redirected onto an input would write into it while it is read.
    if (std::optional<std::string> ein = ausgabe_als_argument(argumente, 1)) {
        std::cerr << "taktomat-export: Die Standardausgabe ist die Eingabe " << *ein
                  << "; sie wird nicht überschrieben, nichts wurde geschrieben.\n";
        return 2;
    }
    // The output is gathered and written with write(2), so that a failed write is seen with
    // its reason (a stream only knows that it failed, and its buffer may fail after the
    // last command has long returned).
    std::ostringstream aus;
    const int code = export_ausfuehren(argumente, aus, std::cerr, ::isatty(2) == 1);
    const std::string fehler = ausgabe_schreiben(1, aus.str());
    if (fehler.empty()) return code;
    std::cerr << fehler;
    return code == 0 ? 1 : code;
}

} // namespace taktomat
