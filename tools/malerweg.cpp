/*
 * Finds the painter tool by way of this program's own executable and starts it in one of two ways:
 * in place of this process, or as a child whose standard error is collected through a pipe. Both
 * ways search first and share the argument vector and the start error text. The search runs anew
 * for each start, so no place found earlier is remembered.
 */
#include "malerweg.h"

#include "storage/systemfehler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <ostream>
#include <variant>

extern char** environ;

namespace taktomat {

namespace {

constexpr const char* malername = "taktomat-export-maler";

// The painter's argument vector: its own file first, then the call's arguments.
std::vector<char*> argumentvektor(const std::string& programm,
                                  const std::vector<std::string>& argumente) {
    std::vector<char*> v;
    // Room for the program and the closing null pointer that exec needs. The entries point into
    // the strings of both arguments, which must stay alive and unchanged until the start.
    v.reserve(argumente.size() + 2);
    v.push_back(const_cast<char*>(programm.c_str()));
    for (const std::string& a : argumente) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    return v;
}

// The painter tool's file, or the line that says why there is none to run: missing at
// every place, or there but not executable.
std::variant<std::filesystem::path, std::string> maler_suchen() {
    if (std::optional<std::filesystem::path> p = maler_finden()) return *p;
    // Reached when no place has a runnable file, so whatever exists here is not a regular file or
    // may not be executed. The first such place is the one named.
    for (const std::filesystem::path& p : malerorte()) {
        std::error_code f;
        if (std::filesystem::exists(p, f))
            return std::string("taktomat-export: ")
                .append(p.string())
                .append(" kann nicht gestartet werden: ")
                .append(std::filesystem::is_directory(p, f) ? fehlergrund(EISDIR)
                                                            : "Die Datei ist nicht ausführbar.")
                .append("\n");
    }
    std::string s = "taktomat-export: Dieses Bild zeichnet taktomat-export-maler (SVG, PDF, "
                    "--skala oder ein Text außerhalb der eingebauten Schrifttabellen); es "
                    "fehlt. Gesucht in:";
    for (const std::filesystem::path& p : malerorte()) s.append(" ").append(p.string());
    return s.append("\n");
}

std::string startfehler_text(const std::string& programm, int fehler) {
    return "taktomat-export: " + programm + " kann nicht gestartet werden: " + fehlergrund(fehler) +
           '\n';
}

class Programmweg final : public Malerweg {
  public:
    int uebergeben(const std::vector<std::string>& argumente, std::ostream& fehler) const override {
        const std::variant<std::filesystem::path, std::string> maler = maler_suchen();
        if (const std::string* text = std::get_if<std::string>(&maler)) {
            fehler << *text;
            return 2;
        }
        const std::string programm = std::get<std::filesystem::path>(maler).string();
        std::vector<char*> v = argumentvektor(programm, argumente);
        // A successful exec discards this process's memory, buffered output with it, and does not
        // come back; the lines after it run on failure alone.
        std::cout.flush();
        fehler.flush();
        ::execv(programm.c_str(), v.data());
        fehler << startfehler_text(programm, errno);
        return 2;
    }

    Malerende ausfuehren(const std::vector<std::string>& argumente,
                         std::string& meldungen) const override {
        const std::variant<std::filesystem::path, std::string> maler = maler_suchen();
        if (const std::string* text = std::get_if<std::string>(&maler)) {
            meldungen = *text;
            return {};
        }
        const std::string programm = std::get<std::filesystem::path>(maler).string();
        std::vector<char*> v = argumentvektor(programm, argumente);
        // Closed on exec, so a child another worker starts meanwhile holds no end of it.
        int rohr[2];
        if (::pipe2(rohr, O_CLOEXEC) != 0) {
            meldungen = startfehler_text(programm, errno);
            return {};
        }
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        // The copy at descriptor 2 does not inherit the close-on-exec flag, so the child keeps it
        // as standard error while both original ends close.
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 2);
        pid_t kind = 0;
        const int start =
            ::posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, v.data(), environ);
        posix_spawn_file_actions_destroy(&aktionen);
        ::close(rohr[1]);
        // posix_spawn returns the error number itself and need not set errno.
        if (start != 0) {
            ::close(rohr[0]);
            meldungen = startfehler_text(programm, start);
            return {};
        }
        char puffer[4096];
        // Drained before the wait: a child that fills the pipe would block in its write while the
        // parent waited for its end. The end of file arrives once no write end is open, which is
        // why the parent's own is closed first.
        for (;;) {
            const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
            if (n > 0)
                meldungen.append(puffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
        ::close(rohr[0]);
        int status = 0;
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
        // An exit with 1 gives code 1 and signal 0, a kill by signal 9 gives code 0 and signal 9,
        // so code 0 alone is no proof of success.
        Malerende e{true, 0, 0};
        if (WIFEXITED(status))
            e.code = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            e.signal = WTERMSIG(status);
        return e;
    }
};

const Programmweg programmweg;

} // namespace

std::vector<std::filesystem::path> malerorte() {
    std::error_code f;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", f);
    // Without the link there is no folder to start from, and the empty list makes the search find
    // nothing.
    if (f) return {};
    const std::filesystem::path ordner = selbst.parent_path();
    // The second path has its `..` steps folded as text, without touching the disk: /opt/x/bin
    // with ../libexec would become /opt/x/libexec.
    return {ordner / malername,
            (ordner / TAKTOMAT_LIBEXEC_RELATIV / "taktomat" / malername).lexically_normal()};
}

std::optional<std::filesystem::path> maler_finden() {
    // A folder of that name passes access(X_OK) and cannot be run.
    for (const std::filesystem::path& p : malerorte()) {
        std::error_code f;
        if (std::filesystem::is_regular_file(p, f) && ::access(p.c_str(), X_OK) == 0) return p;
    }
    return std::nullopt;
}

void malerweg_zum_programm_anmelden() {
    malerweg_anmelden(&programmweg);
}

} // namespace taktomat
