// tbk: the headless ledger tool.
#include <clocale>
#include <iostream>

#include "app/tbk/TbkTool.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    return tb::RunTbk(argc, argv, std::cout, std::cerr);
}
