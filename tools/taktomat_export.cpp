// taktomat-export: the headless companion of the program for teachers and scripts.

#include "export_befehle.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    int code = taktomat::export_ausfuehren(argumente, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) return 1;
    return code;
}
