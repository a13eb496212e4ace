#include "storage/datensatzdatei.h"

#include "model/systempruefung.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

constexpr std::string_view zeilenende = "\r\n";

// A reader over the bytes of a text file with the line rules of the data set files: a line
// ends at CR LF, LF CR, a lone LF or a lone CR. Lines are counted from 1 for the messages.
class Leser {
  public:
    Leser(std::string_view bytes, const std::string& dateiname)
        : bytes_(bytes), dateiname_(dateiname) {}

    bool ende() const { return pos_ >= bytes_.size(); }
    // The file's last line has no line end.
    bool offen_am_ende() const { return !bytes_.empty() && zeilenende_bei(bytes_.size() - 1) == 0; }
    int zeile_nr() const { return zeile_; }

    // The length of the line end at `p`: 2 for CR LF or LF CR, 1 for a lone CR or LF, else 0.
    std::size_t zeilenende_bei(std::size_t p) const {
        if (p >= bytes_.size() || (bytes_[p] != '\r' && bytes_[p] != '\n')) return 0;
        if (p + 1 < bytes_.size() && (bytes_[p + 1] == '\r' || bytes_[p + 1] == '\n') &&
            bytes_[p + 1] != bytes_[p])
            return 2;
        return 1;
    }

    // The rest of the current line and its line end; `mit_ende` says whether there was one.
    std::string_view zeile(bool& mit_ende) {
        const std::size_t anfang = pos_;
        while (!ende() && zeilenende_bei(pos_) == 0) ++pos_;
        const std::string_view text = bytes_.substr(anfang, pos_ - anfang);
        mit_ende = zeilenende_ueberspringen();
        return text;
    }

    // The next number's text, or nothing when the file ends before it.
    std::optional<std::string_view> wort() {
        for (;;) {
            if (ende()) return std::nullopt;
            if (bytes_[pos_] == ' ' || bytes_[pos_] == '\t') {
                ++pos_;
            } else if (!zeilenende_ueberspringen()) {
                break;
            }
        }
        const std::size_t anfang = pos_;
        while (!ende() && static_cast<unsigned char>(bytes_[pos_]) > ' ' && bytes_[pos_] != 0x7F)
            ++pos_;
        return bytes_.substr(anfang, pos_ - anfang);
    }

    // After the number `wort`: only blanks up to the line end. Returns whether a line end
    // followed (it is passed), false when the file ends on this line.
    bool zeilenrest_pruefen(std::string_view wort) {
        while (!ende() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
        if (!ende() && zeilenende_bei(pos_) == 0) {
            const std::size_t anfang = pos_;
            while (!ende() && zeilenende_bei(pos_) == 0) ++pos_;
            melden("Nach der Zahl " + gezeigt(wort) + " steht noch " +
                   gezeigt(bytes_.substr(anfang, pos_ - anfang)) +
                   "; hinter einer Zahl sind nur Leerzeichen erlaubt.");
        }
        return zeilenende_ueberspringen();
    }

    // After line 18 only blanks and empty lines: a second data set pasted below, text or
    // binary bytes make a file that is not one data set.
    void nachlauf_pruefen() {
        while (!ende()) {
            const int nr = zeile_;
            bool mit_ende = false;
            const std::string_view text = zeile(mit_ende);
            if (text.find_first_not_of(" \t") != std::string_view::npos) {
                zeile_ = nr;
                melden("Nach dem Datensatz steht noch " + gezeigt(text) +
                       "; nach seinen 18 Zeilen sind nur Leerzeichen und leere Zeilen erlaubt.");
            }
        }
    }

    [[noreturn]] void fehler(std::string_view wort, const char* was) const {
        melden(gezeigt(wort) + " ist keine gültige " + was + ".");
    }

    [[noreturn]] void melden(const std::string& text) const {
        throw Datensatzfehler(dateiname_ + ", Zeile " + std::to_string(zeile_) + ": " + text);
    }

    [[noreturn]] void abgeschnitten() const {
        melden("Die Datei endet mitten in der Zeile; sie ist abgeschnitten.");
    }

    static std::string gezeigt(std::string_view wort) {
        std::string text(1, '"');
        text.append(cp1252_nach_utf8(std::string(wort.substr(0, 40))));
        if (wort.size() > 40) text += "…";
        return text + "\"";
    }

  private:
    bool zeilenende_ueberspringen() {
        const std::size_t n = zeilenende_bei(pos_);
        if (n == 0) return false;
        pos_ += n;
        ++zeile_;
        return true;
    }

    std::string_view bytes_;
    const std::string& dateiname_;
    std::size_t pos_ = 0;
    int zeile_ = 1;
};

// Control characters other than CR, LF and TAB make a file that is not a text file of this
// kind (UTF-16, a binary file, a damaged disk block).
void steuerzeichen_pruefen(std::string_view bytes, const std::string& dateiname) {
    Leser zaehler(bytes, dateiname);
    int zeile = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (const std::size_t n = zaehler.zeilenende_bei(i); n > 0) {
            ++zeile;
            i += n - 1;
            continue;
        }
        if ((c < ' ' && c != '\t') || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            throw Datensatzfehler(dateiname + " ist keine Textdatei im erwarteten Format: Zeile " +
                                  std::to_string(zeile) + " enthält das Steuerzeichen " + code +
                                  ".");
        }
    }
}

// The writer's real format cut short: a mantissa of its 15 digits whose exponent is missing
// or has fewer than its four digits. Only the last line of a file can look like this.
bool schreibformat_angeschnitten(std::string_view s) {
    const std::size_t punkt = s.find('.');
    if (punkt == std::string_view::npos) return false;
    std::size_t i = punkt + 1;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i - punkt - 1 < 14) return false;
    if (i == s.size()) return true;
    if (s[i] != 'E' && s[i] != 'e') return false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    return s.size() - i < 4;
}

// A real exactly as the writer writes it, without the blank for a non-negative sign:
// "-" or nothing, one digit, ".", 14 digits, "E", the exponent's sign and four digits.
bool ist_schreibformat(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    if (s.size() != 22 || s[1] != '.' || s[16] != 'E' || (s[17] != '+' && s[17] != '-'))
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != 1 && i != 16 && i != 17 && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

// n_zeit as the writer writes it: decimal digits without a leading zero.
bool ist_schreibformat_ganz(std::string_view s) {
    if (s.empty() || (s[0] == '0' && s.size() > 1)) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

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
    const Real x = dezimaltext_lesen(s);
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

} // namespace

std::string datensatz_dateiname(int nr) {
    return "TAKTOMAT" + text_nummer(nr) + ".DAT";
}

std::optional<int> datensatz_nummer(const std::string& pfad) {
    std::string name = std::filesystem::path(pfad).filename().string();
    // ASCII letters only: the name's digits and the rest of the rule are ASCII too.
    for (char& ch : name)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    auto ziffer = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (name.size() != 14 || name.compare(0, 8, "TAKTOMAT") != 0 ||
        name.compare(10, 4, ".DAT") != 0 || !ziffer(name[8]) || !ziffer(name[9]))
        return std::nullopt;
    return (name[8] - '0') * 10 + (name[9] - '0');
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
    // A byte-order mark is not part of the Kenntext; neither is a repeated one.
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // One end-of-file character closes a text file of old; it is no part of the text.
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
    steuerzeichen_pruefen(bytes, dateiname);

    Leser leser(bytes, dateiname);
    Dateiinhalt inhalt;
    // Whether every number so far is in the writer's format: then the file came from the
    // program, and a last number shorter than that format has been cut.
    bool geschrieben = true;
    // Every line but the last one ends with a line end: a file that stops in the middle of
    // an earlier line has been cut off, and its last number may be cut too.
    auto reell = [&leser, &geschrieben](bool letzte) -> std::optional<Real> {
        auto wort = leser.wort();
        // Only blanks on an unfinished last line: the writer's file was cut after a sign.
        if (!wort && geschrieben && leser.offen_am_ende()) leser.abgeschnitten();
        if (!wort) return std::nullopt;
        if (leser.ende() && !letzte) leser.abgeschnitten();
        auto x = reelle_zahl(std::string(*wort));
        if (!x) leser.fehler(*wort, "Zahl");
        // The last number is f max / f s: the frequency axis runs from 0 to it, and more
        // than four times the sampling frequency has no item and no scale.
        if (letzte && !(*x > 0 && *x <= 4))
            leser.melden(Leser::gezeigt(*wort) + " ist kein gültiges Verhältnis f max / f s "
                                                 "(größer als 0 und höchstens 4).");
        const bool mit_ende = leser.zeilenrest_pruefen(*wort);
        if (!mit_ende && (!letzte || schreibformat_angeschnitten(*wort) ||
                          (geschrieben && !ist_schreibformat(*wort))))
            leser.abgeschnitten();
        geschrieben = geschrieben && ist_schreibformat(*wort);
        return x;
    };

    bool mit_ende = true;
    if (!leser.ende())
        inhalt.kenntext = std::string(leser.zeile(mit_ende).substr(0, kenntext_laenge));
    for (auto& b : inhalt.b) b = reell(false);
    if (!inhalt.b[0])
        leser.melden("Die Datei endet vor der ersten Zahl; sie enthält keinen Datensatz.");
    for (auto& a : inhalt.a) a = reell(false);
    if (!leser.ende()) {
        inhalt.modus = std::string(leser.zeile(mit_ende));
        if (!mit_ende) leser.abgeschnitten();
    }
    if (auto wort = leser.wort()) {
        if (leser.ende()) leser.abgeschnitten();
        inhalt.n_zeit = byte_zahl(*wort);
        if (!inhalt.n_zeit) leser.fehler(*wort, "Anzahl von Abtastperioden (0 bis 255)");
        if (!leser.zeilenrest_pruefen(*wort)) leser.abgeschnitten();
        geschrieben = geschrieben && ist_schreibformat_ganz(*wort);
    } else if (geschrieben && leser.offen_am_ende()) {
        leser.abgeschnitten();
    }
    inhalt.fmax_fs = reell(true);
    leser.nachlauf_pruefen();
    return inhalt;
}

Lesebericht lesebericht(const Dateiinhalt& inhalt) {
    Lesebericht r;
    r.zeilen = inhalt.kenntext ? 1 : 0;
    auto zaehlen = [&r](bool da, std::string name) {
        if (da)
            ++r.zeilen;
        else if (!name.empty())
            r.behalten.push_back(std::move(name));
    };
    for (int i = 0; i <= 6; ++i) zaehlen(inhalt.b[i].has_value(), {'b', char('0' + i)});
    for (int i = 0; i <= 6; ++i) zaehlen(inhalt.a[i].has_value(), {'a', char('0' + i)});
    zaehlen(inhalt.modus.has_value(), ""); // a missing mode line means dB, nothing is kept
    zaehlen(inhalt.n_zeit.has_value(), "Zahl der Abtastperioden");
    zaehlen(inhalt.fmax_fs.has_value(), "fmax/fs");
    return r;
}

std::string werte_aufzaehlen(const std::vector<std::string>& behalten) {
    // Consecutive coefficients of one letter become "b3 bis b6".
    std::vector<std::string> teile;
    for (std::size_t i = 0; i < behalten.size();) {
        std::size_t j = i;
        auto folgt = [&behalten](std::size_t k) {
            const std::string &x = behalten[k], &y = behalten[k + 1];
            return x.size() == 2 && y.size() == 2 && x[0] == y[0] && (x[0] == 'a' || x[0] == 'b') &&
                   y[1] == x[1] + 1;
        };
        while (j + 1 < behalten.size() && folgt(j)) ++j;
        std::string teil = behalten[i];
        if (j != i) teil.append(" bis ").append(behalten[j]);
        teile.push_back(std::move(teil));
        i = j + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) text += i + 1 == teile.size() ? " und " : ", ";
        text += teile[i];
    }
    return text;
}

namespace {

// A value as the writer's 15 digits leave it.
Real fuenfzehnstellig(Real x) {
    std::string t = text_datei(x);
    if (t[0] == ' ') t.erase(0, 1);
    return dezimaltext_lesen(t);
}

// A coefficient below 1E-10 of the largest one of its polynomial is the rounding residue of
// a 0 (a product form multiplied out leaves 1E-29 next to 1E-10), never data: a narrow
// filter's numerator lies wholly near 1E-12 and stays as it is. The comparison is made on
// the values as the writer writes them, so a file written from what was read is cut alike.
void rest_nullen(Koeffizienten& k) {
    Real groesster = 0;
    for (int i = 0; i <= 6; ++i) groesster = std::fmax(groesster, std::fabs(k[i]));
    const Real schwelle = fuenfzehnstellig(groesster) * Real{1E-10L};
    for (int i = 0; i <= 6; ++i)
        if (std::fabs(fuenfzehnstellig(k[i])) < schwelle) k[i] = 0;
}

} // namespace

void datensatz_uebernehmen(const Dateiinhalt& inhalt, const std::string& dateiname, Zustand& z) {
    Koeffizienten b = z.b, a = z.a;
    for (int i = 0; i <= 6; ++i) {
        if (inhalt.b[i]) b[i] = *inhalt.b[i];
        if (inhalt.a[i]) a[i] = *inhalt.a[i];
    }
    b[7] = a[7] = 0;
    rest_nullen(b);
    rest_nullen(a);

    const Systempruefung p = differenzengleichung_pruefen(b, a);
    switch (p.fehler) {
    case Systemfehler::keiner:
        break;
    case Systemfehler::zaehler_null:
        throw Datensatzfehler(dateiname +
                              ": Der Zähler ist null (alle Koeffizienten b0 bis b6 sind 0).");
    case Systemfehler::nenner_null:
        throw Datensatzfehler(dateiname +
                              ": Der Nenner ist null (alle Koeffizienten a0 bis a6 sind 0).");
    case Systemfehler::nicht_kausal:
        throw Datensatzfehler(dateiname + ": Das System ist nicht kausal (b" +
                              std::to_string(p.zaehler) + " ist ungleich 0, aber " +
                              (p.nenner == 1
                                   ? std::string("a0 ist 0")
                                   : "a0 bis a" + std::to_string(p.nenner - 1) + " sind 0") +
                              ").");
    }

    z.b = b;
    z.a = a;
    if (inhalt.kenntext) z.kenntext = *inhalt.kenntext;
    z.fg_linear = inhalt.modus && *inhalt.modus == "LIN";
    // A time axis of 0 periods has no scale; the old value stays.
    if (inhalt.n_zeit && *inhalt.n_zeit != 0) z.n_zeit = static_cast<std::uint8_t>(*inhalt.n_zeit);
    if (inhalt.fmax_fs) z.fmax_fs = *inhalt.fmax_fs;
}

Lesebericht datensatz_datei_lesen(const std::filesystem::path& pfad, Zustand& z) {
    const std::string name = pfad.string();
    // One descriptor for the check and the reading: a name swapped in between can't slip
    // through. A link of that name is not followed; a pipe does not block the open.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int fehler = errno;
        struct stat st;
        if (fehler == ELOOP && ::lstat(pfad.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw Oeffnungsfehler(name, "Der Name ist eine symbolische Verknüpfung; ihr wird "
                                        "nicht gefolgt.");
        throw Oeffnungsfehler(name, fehlergrund(fehler));
    }
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) throw Oeffnungsfehler(name, fehlergrund(errno));
    if (S_ISDIR(st.st_mode)) throw Oeffnungsfehler(name, fehlergrund(EISDIR));
    if (S_ISFIFO(st.st_mode))
        throw Oeffnungsfehler(name, "Das ist eine Pipe, keine gewöhnliche Datei.");
    if (!S_ISREG(st.st_mode)) throw Oeffnungsfehler(name, "Das ist keine gewöhnliche Datei.");
    // No data set file comes near this size; a larger one is not one of ours.
    constexpr std::size_t hoechstens = 1u << 20;
    if (static_cast<std::size_t>(st.st_size) > hoechstens)
        throw Datensatzfehler(name + " ist zu groß für eine Datensatzdatei.");
    std::string bytes;
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Datensatzfehler(name + " kann nicht gelesen werden: " + fehlergrund(errno));
        }
        if (n == 0) break;
        bytes.append(puffer, static_cast<std::size_t>(n));
        if (bytes.size() > hoechstens)
            throw Datensatzfehler(name + " ist zu groß für eine Datensatzdatei.");
    }
    const Dateiinhalt inhalt = datensatz_parsen(bytes, name);
    datensatz_uebernehmen(inhalt, name, z);
    return lesebericht(inhalt);
}

void datensatz_datei_schreiben(const std::filesystem::path& pfad, const Zustand& z, bool ersetzen) {
    const std::string name = pfad.string();
    const int fehler = atomar_schreiben(pfad, datensatz_text(z), ersetzen);
    if (fehler != 0)
        throw Datensatzfehler(name +
                              " kann nicht geschrieben werden: " + schreibfehlergrund(fehler));
}

std::optional<int> datensatz_neu_schreiben(const Zustand& z, int nr) {
    const std::string text = datensatz_text(z);
    for (; nr <= 99; ++nr) {
        const std::string name = datensatz_dateiname(nr);
        const int fehler = atomar_schreiben(name, text, false);
        if (fehler == 0) return nr;
        if (fehler != EEXIST)
            throw Datensatzfehler(name +
                                  " kann nicht geschrieben werden: " + schreibfehlergrund(fehler));
    }
    return std::nullopt;
}

} // namespace taktomat
