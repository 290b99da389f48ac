// tbk: the headless ledger tool.
#include <clocale>
#include <exception>
#include <iostream>

#include "app/tbk/TbkTool.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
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
