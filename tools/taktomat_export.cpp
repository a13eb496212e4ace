// taktomat-export: the headless companion of the program for teachers and scripts. It links
// no Qt: pictures that need Qt are drawn by taktomat-export-maler, which it runs with the
// same command line.

#include "hauptprogramm.h"
#include "malerweg.h"

int main(int argc, char** argv) {
    taktomat::malerweg_zum_programm_anmelden();
    return taktomat::hauptprogramm(argc, argv);
}
