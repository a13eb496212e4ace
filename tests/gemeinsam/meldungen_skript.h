#pragma once
// Message boxes for tests: every box is recorded with its text, kind and buttons, and a
// Yes/No box takes its answer from a script. An OK box answers ok without using the script;
// a Yes/No box with the script used up answers nein and counts as unscripted.

#include "model/meldung.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace taktomat {

struct GezeigteMeldung {
    std::string text;
    Meldungsart art;
    Knoepfe knoepfe;
};

class MeldungenSkript : public Meldungen {
  public:
    MeldungenSkript() = default;
    explicit MeldungenSkript(std::deque<Antwort> antworten) : antworten_(std::move(antworten)) {}

    Antwort melden(std::string_view text, Meldungsart art, Knoepfe knoepfe) override {
        gezeigt.push_back({std::string(text), art, knoepfe});
        if (beim_zeigen) beim_zeigen(gezeigt.back());
        if (knoepfe == Knoepfe::ok) return Antwort::ok;
        if (antworten_.empty()) {
            ++ohne_antwort;
            return Antwort::nein;
        }
        const Antwort a = antworten_.front();
        antworten_.pop_front();
        return a;
    }

    void antworten(std::deque<Antwort> a) { antworten_ = std::move(a); }

    std::vector<GezeigteMeldung> gezeigt;
    int ohne_antwort = 0;
    // Runs while the box "is shown", to look at the screen behind it.
    std::function<void(const GezeigteMeldung&)> beim_zeigen;

  private:
    std::deque<Antwort> antworten_;
};

} // namespace taktomat
