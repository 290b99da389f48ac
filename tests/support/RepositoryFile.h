// The text of a file of this repository, found from the tests' place in the tree (scripts,
// data), for tests that play what the repository ships.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace tb::testing {

// `relative` is a path from the repository's root; empty when the file cannot be read.
inline std::string RepositoryFile(const std::string& relative) {
    const std::string source = __FILE__;
    std::ifstream file(source.substr(0, source.rfind("/tests/")) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace tb::testing
