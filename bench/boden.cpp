// The floor of a whole process for the CSV commands' figures: a C++ program that links only
// the standard library, starts, writes a table of 121 lines through iostream as `zeit` does
// and ends. taktomat-export's CSV commands are measured against it (farm-bench --vs).

#include <iostream>

int main() {
    std::cout << "k,g,h\n";
    for (int k = 0; k <= 120; ++k) std::cout << k << ",0,0\n";
    return 0;
}
