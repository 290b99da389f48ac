// tbk: the headless ledger tool.
#include <clocale>
#include <exception>
#include <iostream>

#include "app/tbk/TbkTool.h"

int main(int argc, char** argv) {
    // The regional settings come from the numbers' and dates' conventions; loading every other
    // category of the locale would only slow each run of a script down. The character classes
    // stay C's: the tool converts no text between character sets, and the only class it asks
    // about is a space before an amount, which in UTF-8 is ASCII whatever the locale.
    for (const int category : {LC_NUMERIC, LC_TIME})
        std::setlocale(category, "");
    // No input may end the tool by a signal: anything thrown is an error message and status 1.
    try {
        return tb::RunTbk(argc, argv, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tbk: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "tbk: unexpected error\n";
    }
    return 1;
}
