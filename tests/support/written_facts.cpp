/*
 * Loads project files as text, and parses the function table from one of them on first use,
 * keeping the rows for later calls.
 */
#include "written_facts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zepok_test {

std::string project_file(const std::string& path) {
    // Binary mode keeps the line endings as they are in the file.
    std::ifstream in(std::string(ZEPOK_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<written_function>& written_functions() {
    static const std::vector<written_function> rows = [] {
        std::vector<written_function> read;
        std::istringstream lines(project_file("tests/functions.txt"));
        for (std::string line; std::getline(lines, line);) {
            // Empty lines and lines starting with "#" carry no row; the others are split at
            // whitespace.
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            written_function row;
            fields >> row.name >> row.kind >> row.ordinal;
            read.push_back(row);
        }
        return read;
    }();
    return rows;
}

}  // namespace zepok_test
