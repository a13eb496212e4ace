// Writes the data-set commands' table for the end-to-end scripts, one command a line: its
// place in the data-set list, then its name. The scripts choose a command by its name
// (datensatzmenue speichern) and read its place here, so the list's order is written down
// only in the table itself.

#include "masks/datensatzbefehle.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zieldatei>\n", argv[0]);
        return 2;
    }
    std::ofstream aus(argv[1], std::ios::binary | std::ios::trunc);
    for (const taktomat::Befehlseintrag& e : taktomat::befehle_tabelle)
        aus << taktomat::listenplatz(e.befehl) << ' ' << e.name << '\n';
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", argv[1]);
        return 1;
    }
    return 0;
}
