#include "guide_ordinals.h"

#include "case_file.h"

#include <regex>
#include <sstream>
#include <string>

namespace zepok_test {

std::vector<module_export> read_guide_ordinals(std::string_view guide) {
    static const std::regex rule(R"(\|[-:| ]+\|)");
    static const std::regex row(R"(\| *([1-9][0-9]{0,4}) *\| *`([A-Za-z_][A-Za-z0-9_]*)` *\|)");
    std::vector<std::string> lines;
    std::istringstream in{std::string(guide)};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<module_export> table;
    bool found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "| Ordinal | Function |") continue;
        if (found) throw guide_ordinals_error("a second table of ordinals, line " + std::to_string(i + 1));
        found = true;
        if (i + 1 >= lines.size() || !std::regex_match(lines[i + 1], rule))
            throw guide_ordinals_error("no rule under the header of the table of ordinals, line " + std::to_string(i + 1));
        for (i += 2; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; ++i) {
            std::smatch fields;
            if (!std::regex_match(lines[i], fields, row))
                throw guide_ordinals_error("line " + std::to_string(i + 1) + ", \"" + lines[i] +
                                           "\": not a row | N | `name` |");
            table.push_back({fields[2].str(), std::stoi(fields[1].str())});
        }
    }
    if (!found) throw guide_ordinals_error("no table headed | Ordinal | Function |");
    if (table.empty()) throw guide_ordinals_error("the table of ordinals has no row");
    return table;
}

const std::vector<module_export>& guide_ordinals() {
    static const std::vector<module_export> table = [] {
        try {
            return read_guide_ordinals(project_file("doc/guide.md"));
        } catch (const guide_ordinals_error& error) {
            throw guide_ordinals_error(std::string("doc/guide.md: ") + error.what());
        }
    }();
    return table;
}

}  // namespace zepok_test
