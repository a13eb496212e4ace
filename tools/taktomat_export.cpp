// taktomat-export: the headless companion of the program for teachers and scripts.

#include "export_befehle.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    int code = taktomat::export_ausfuehren(argumente, std::cout, std::cerr, ::isatty(2) == 1);
    std::cout.flush();
    if (!std::cout) return 1;
    return code;
}
