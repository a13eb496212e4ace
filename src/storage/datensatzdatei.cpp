#include "storage/datensatzdatei.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"
#include "storage/atomar.h"
#include "storage/systemfehler.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

constexpr std::string_view zeilenende = "\r\n";

// A reader over the bytes of a text file with the line rules of the data set files: a line
// ends at CR LF, at a lone LF or at a lone CR.
class Leser {
  public:
    Leser(std::string_view bytes, const std::string& dateiname)
        : bytes_(bytes), dateiname_(dateiname) {}

    bool ende() const { return pos_ >= bytes_.size(); }

    std::string zeile() {
        std::size_t anfang = pos_;
        while (!ende() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
        std::string text(bytes_.substr(anfang, pos_ - anfang));
        zeilenende_ueberspringen();
        return text;
    }

    // The next number's text, or nothing when the file ends before it.
    std::optional<std::string> wort() {
        while (!ende() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t' || bytes_[pos_] == '\r' ||
                           bytes_[pos_] == '\n')) {
            if (bytes_[pos_] == '\n' || (bytes_[pos_] == '\r' && !folgt_lf())) ++zeile_;
            ++pos_;
        }
        if (ende()) return std::nullopt;
        std::size_t anfang = pos_;
        while (!ende() && static_cast<unsigned char>(bytes_[pos_]) > ' ' && bytes_[pos_] != 0x7F)
            ++pos_;
        return std::string(bytes_.substr(anfang, pos_ - anfang));
    }

    void rest_der_zeile_ueberspringen() {
        while (!ende() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
        zeilenende_ueberspringen();
    }

    [[noreturn]] void fehler(const std::string& wort, const char* was) const {
        std::string gezeigt = cp1252_nach_utf8(wort.substr(0, 40));
        if (wort.size() > 40) gezeigt += "…";
        throw Datensatzfehler(dateiname_ + ", Zeile " + std::to_string(zeile_) + ": \"" + gezeigt +
                              "\" ist keine gültige " + was + ".");
    }

  private:
    bool folgt_lf() const { return pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n'; }

    void zeilenende_ueberspringen() {
        if (ende()) return;
        if (bytes_[pos_] == '\r' && folgt_lf()) ++pos_;
        ++pos_;
        ++zeile_;
    }

    std::string_view bytes_;
    const std::string& dateiname_;
    std::size_t pos_ = 0;
    int zeile_ = 1;
};

// Sign, digits with at most one point (at least one digit), optional exponent with digits.
bool ist_reelle_zahl(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool ziffer = false, punkt = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ziffer = true;
        } else if (s[i] == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffer) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp_ziffer = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) exp_ziffer = true;
        if (!exp_ziffer) return false;
    }
    return i == s.size();
}

// Correctly rounded conversion of a checked text, independent of the locale.
std::optional<Real> reelle_zahl(const std::string& s) {
    if (!ist_reelle_zahl(s)) return std::nullopt;
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    errno = 0;
    Real x = strtold_l(s.c_str(), nullptr, c_locale);
    if (!std::isfinite(x)) return std::nullopt; // beyond the range of the type
    return x;
}

std::optional<int> byte_zahl(std::string_view s) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    long wert = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        wert = wert * 10 + (s[i] - '0');
        if (wert > 255) return std::nullopt;
    }
    if (negativ && wert != 0) return std::nullopt;
    return static_cast<int>(wert);
}

int erster_index(const Koeffizienten& k) {
    for (int i = 0; i <= 6; ++i)
        if (k[i] != 0) return i;
    return -1;
}

} // namespace

std::string datensatz_dateiname(int nr) {
    return "TAKTOMAT" + text_nummer(nr) + ".DAT";
}

std::string datensatz_text(const Zustand& z) {
    std::string s;
    s.reserve(18 * 25 + 40);
    auto zeile = [&s](std::string_view text) {
        s += text;
        s += zeilenende;
    };
    zeile(std::string_view(z.kenntext).substr(0, kenntext_laenge));
    for (int i = 0; i <= 6; ++i) zeile(text_datei(z.b[i]));
    for (int i = 0; i <= 6; ++i) zeile(text_datei(z.a[i]));
    zeile(z.fg_linear ? "LIN" : "LOG");
    zeile(std::to_string(z.n_zeit));
    zeile(text_datei(z.fmax_fs));
    return s;
}

Dateiinhalt datensatz_parsen(std::string_view bytes, const std::string& dateiname) {
    // Everything after an end-of-file character is not part of a text file.
    if (auto ende = bytes.find('\x1A'); ende != std::string_view::npos)
        bytes = bytes.substr(0, ende);
    Leser leser(bytes, dateiname);
    Dateiinhalt inhalt;

    auto reell = [&leser]() -> std::optional<Real> {
        if (leser.ende()) return std::nullopt;
        auto wort = leser.wort();
        if (!wort) return std::nullopt;
        auto x = reelle_zahl(*wort);
        if (!x) leser.fehler(*wort, "Zahl");
        leser.rest_der_zeile_ueberspringen();
        return x;
    };

    if (!leser.ende()) inhalt.kenntext = leser.zeile().substr(0, kenntext_laenge);
    for (auto& b : inhalt.b) b = reell();
    for (auto& a : inhalt.a) a = reell();
    if (!leser.ende()) inhalt.modus = leser.zeile();
    if (!leser.ende()) {
        if (auto wort = leser.wort()) {
            inhalt.n_zeit = byte_zahl(*wort);
            if (!inhalt.n_zeit) leser.fehler(*wort, "Anzahl von Abtastperioden (0 bis 255)");
            leser.rest_der_zeile_ueberspringen();
        }
    }
    inhalt.fmax_fs = reell();
    return inhalt;
}

void datensatz_uebernehmen(const Dateiinhalt& inhalt, const std::string& dateiname, Zustand& z) {
    Koeffizienten b = z.b, a = z.a;
    for (int i = 0; i <= 6; ++i) {
        if (inhalt.b[i]) b[i] = *inhalt.b[i];
        if (std::fabs(b[i]) < 1E-10L) b[i] = 0;
        if (inhalt.a[i]) a[i] = *inhalt.a[i];
        if (std::fabs(a[i]) < 1E-10L) a[i] = 0;
    }
    b[7] = a[7] = 0;

    int erstes_b = erster_index(b), erstes_a = erster_index(a);
    if (erstes_b < 0)
        throw Datensatzfehler(dateiname +
                              ": Der Zähler ist null (alle Koeffizienten b0 bis b6 sind 0).");
    if (erstes_a < 0)
        throw Datensatzfehler(dateiname +
                              ": Der Nenner ist null (alle Koeffizienten a0 bis a6 sind 0).");
    if (erstes_b < erstes_a)
        throw Datensatzfehler(dateiname + ": Das System ist nicht kausal (b" +
                              std::to_string(erstes_b) + " ist ungleich 0, aber a0 bis a" +
                              std::to_string(erstes_a - 1) + " sind 0).");

    z.b = b;
    z.a = a;
    if (inhalt.kenntext) z.kenntext = *inhalt.kenntext;
    z.fg_linear = inhalt.modus && *inhalt.modus == "LIN";
    // A time axis of 0 periods has no scale; the old value stays.
    if (inhalt.n_zeit && *inhalt.n_zeit != 0) z.n_zeit = static_cast<std::uint8_t>(*inhalt.n_zeit);
    if (inhalt.fmax_fs) z.fmax_fs = *inhalt.fmax_fs;
}

void datensatz_datei_lesen(const std::filesystem::path& pfad, Zustand& z) {
    const std::string name = pfad.string();
    int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Datensatzfehler(name + " kann nicht gelesen werden: " + fehlergrund(errno));
    std::string bytes;
    char puffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int fehler = errno;
            ::close(fd);
            throw Datensatzfehler(name + " kann nicht gelesen werden: " + fehlergrund(fehler));
        }
        if (n == 0) break;
        bytes.append(puffer, static_cast<std::size_t>(n));
        // No data set file comes near this size; a larger one is not one of ours.
        if (bytes.size() > (1u << 20)) {
            ::close(fd);
            throw Datensatzfehler(name + " ist zu groß für eine Datensatzdatei.");
        }
    }
    ::close(fd);
    datensatz_uebernehmen(datensatz_parsen(bytes, name), name, z);
}

void datensatz_datei_schreiben(const std::filesystem::path& pfad, const Zustand& z, bool ersetzen) {
    const std::string name = pfad.string();
    const std::string text = datensatz_text(z);
    const int fehler = atomar_schreiben(pfad, text, ersetzen);
    if (fehler != 0)
        throw Datensatzfehler(name + " kann nicht geschrieben werden: " + fehlergrund(fehler));
}

} // namespace taktomat
