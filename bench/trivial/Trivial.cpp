// The floor of the start-up benchmark: a C++ program that starts, prints a line and exits.
#include <iostream>

int main() {
    std::cout << "ready\n";
    return 0;
}
