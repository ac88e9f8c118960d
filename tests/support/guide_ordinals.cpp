/*
 * Reads the table of ordinals out of the guide's text into a list of function names with their
 * ordinals. The small parsers answer with an empty value or 0 for text they do not accept, and
 * read_guide_ordinals turns that into a guide_ordinals_error naming the line. A missing, second or
 * empty table is an error too. guide_ordinals does this for the project's own guide and keeps the
 * result.
 */
#include "guide_ordinals.h"

#include "case_file.h"

#include <sstream>
#include <string>

namespace zepok_test {

namespace {

// The cells of a table row "| a | b |", each without its blanks; none
// where the line is no such row.
std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
    std::size_t start = 1;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
        const std::size_t first = line.find_first_not_of(' ', start);
        const std::size_t last = line.find_last_not_of(' ', bar - 1);
        // In a blank cell the forward search stops at the closing bar or beyond and the backward
        // one runs back before the cell, so both bounds are checked before substr.
        cells.push_back(first < bar && last >= first ? line.substr(first, last - first + 1) : "");
    }
    return cells;
}

bool is_rule(const std::string& line) {
    // The search for '-' fails on an empty line, which keeps front() from being called on one.
    return line.find_first_not_of("|-: ") == std::string::npos && line.find('-') != std::string::npos &&
           line.front() == '|';
}

// An ordinal as the guide writes it, 1 to 99999 with no leading zero; 0
// where the text is none.
int ordinal_of(const std::string& text) {
    // At most five digits reach stoi, so it can neither overflow nor throw. A leading zero is
    // refused, so "007" gives 0, and 0 is free to mean no ordinal.
    if (text.empty() || text.size() > 5 || text[0] == '0' ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(text);
}

// A function's name in backquotes, `name`; "" where the text is none.
std::string name_of(const std::string& text) {
    // Three characters are the least that leave a name between the backquotes, so name[0] below
    // exists.
    if (text.size() < 3 || text.front() != '`' || text.back() != '`') return "";
    const std::string name = text.substr(1, text.size() - 2);
    const bool identifier = (name[0] < '0' || name[0] > '9') &&
                            name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                                std::string::npos;
    return identifier ? name : "";
}

}  // namespace

std::vector<module_export> read_guide_ordinals(std::string_view guide) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(guide)};
    for (std::string line; std::getline(in, line);) {
        // A guide with CRLF line ends would otherwise never match the header line exactly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<module_export> table;
    bool found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "| Ordinal | Function |") continue;
        if (found) throw guide_ordinals_error("a second table of ordinals, line " + std::to_string(i + 1));
        found = true;
        if (i + 1 >= lines.size() || !is_rule(lines[i + 1]))
            throw guide_ordinals_error("no rule under the header of the table of ordinals, line " + std::to_string(i + 1));
        // This moves the outer loop's i past the rows. The line that ends the table is skipped as
        // well, which loses nothing: it does not start with a bar, so it cannot be a second
        // header.
        for (i += 2; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; ++i) {
            const std::vector<std::string> cells = cells_of(lines[i]);
            // A row with the wrong number of cells falls into the same error as one with a bad
            // ordinal or name.
            const int ordinal = cells.size() == 2 ? ordinal_of(cells[0]) : 0;
            const std::string name = cells.size() == 2 ? name_of(cells[1]) : "";
            if (ordinal == 0 || name.empty())
                throw guide_ordinals_error("line " + std::to_string(i + 1) + ", \"" + lines[i] +
                                           "\": not a row | N | `name` |");
            table.push_back({name, ordinal});
        }
    }
    if (!found) throw guide_ordinals_error("no table headed | Ordinal | Function |");
    if (table.empty()) throw guide_ordinals_error("the table of ordinals has no row");
    return table;
}

const std::vector<module_export>& guide_ordinals() {
    // The guide is read once, on the first call. If that throws, the table stays uninitialised and
    // the next call reads again.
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
