// The tbk command line: create, dump, check, balance and maintain a ledger file.
#pragma once

#include <ostream>

namespace tb {

// Runs one tbk command line; returns the exit status (0 success, 1 failure or problems found).
int RunTbk(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace tb
