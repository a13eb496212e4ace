// taktomat-export: the headless companion of the program for teachers and scripts. It links
// no Qt: pictures that need Qt are drawn by taktomat-export-maler, which it runs with the
// same command line.

#include "ausgabepruefung.h"
#include "export_befehle.h"
#include "malerweg.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    // Standard output redirected onto an input would write into it while it is read.
    if (std::optional<std::string> ein = taktomat::ausgabe_als_argument(argumente, 1)) {
        std::cerr << "taktomat-export: Die Standardausgabe ist die Eingabe " << *ein
                  << "; sie wird nicht überschrieben, nichts wurde geschrieben.\n";
        return 2;
    }
    taktomat::malerweg_zum_programm_anmelden();
    int code = taktomat::export_ausfuehren(argumente, std::cout, std::cerr, ::isatty(2) == 1);
    std::cout.flush();
    if (!std::cout) return 1;
    return code;
}
