/*
 * Parses a module definition line by line into a library name and a list of exports, and stops at
 * the first line it cannot accept. Each line is cut into words, and a single flag, set by EXPORTS,
 * decides which statements are still allowed. Checks for missing parts wait until the whole text
 * is read. The project's own definition goes through the same parser once and is then kept.
 */
#include "module_definition.h"

#include "case_file.h"

#include <sstream>

namespace zepok_test {

namespace {

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_character(char c) { return is_name_start(c) || is_digit(c); }

// The words of a line, its comment taken off; "@" is a word of its own,
// as the linker reads it ("numor @1" and "numor @ 1" are the same).
std::vector<std::string> words_of(std::string line) {
    line = line.substr(0, line.find(';'));
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        // "@1" becomes "@" and "1", while a lone "@" passes as it is. "numor@1" stays one word,
        // because only a leading "@" is split off, and is later refused as an export.
        if (word.size() > 1 && word[0] == '@') {
            words.emplace_back("@");
            word.erase(0, 1);
        }
        words.push_back(word);
    }
    return words;
}

bool is_name(const std::string& word) {
    if (word.empty() || !is_name_start(word[0])) return false;
    for (const char c : word)
        if (!is_name_character(c)) return false;
    return true;
}

bool is_ordinal(const std::string& word) {
    // Five digits at most keep std::stoi within range when the export is stored. Refusing a
    // leading zero rules out both 0 and forms such as "01".
    if (word.empty() || word.size() > 5 || word[0] == '0') return false;
    for (const char c : word)
        if (!is_digit(c)) return false;
    return true;
}

}  // namespace

module_definition read_module_definition(std::string_view text) {
    module_definition read;
    bool exports = false;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::vector<std::string> words = words_of(line);
        // Always throws, so the code after a failed check can rely on that check, as words[1] does
        // on the word count.
        const auto fault = [&](const std::string& what) {
            throw module_definition_error(
                "line " + std::to_string(number) + std::string(", \"").append(line).append("\": ").append(what));
        };
        if (words.empty()) continue;
        if (words[0] == "LIBRARY") {
            if (exports) fault("LIBRARY after EXPORTS");
            if (!read.library.empty()) fault("a second LIBRARY");
            if (words.size() != 2 || !is_name(words[1])) fault("not LIBRARY NAME");
            read.library = words[1];
        } else if (words[0] == "EXPORTS") {
            if (exports) fault("a second EXPORTS");
            if (words.size() != 1) fault("EXPORTS with more on its line");
            exports = true;
        } else if (!exports) {
            fault("before EXPORTS, where the linker takes no export; only LIBRARY may stand there");
        } else {
            if (words.size() != 3 || !is_name(words[0]) || words[1] != "@" || !is_ordinal(words[2]))
                fault("not an export NAME @ORDINAL");
            read.exports.push_back({words[0], std::stoi(words[2])});
        }
    }
    if (read.library.empty()) throw module_definition_error("no LIBRARY statement");
    if (!exports) throw module_definition_error("no EXPORTS statement");
    if (read.exports.empty()) throw module_definition_error("no export after EXPORTS");
    return read;
}

// If reading throws, the static stays uninitialised and the next call tries again. The error is
// rethrown with the path in front, since the parser sees only text.
const module_definition& package_module_definition() {
    static const module_definition definition = [] {
        try {
            return read_module_definition(project_file("exports/ZEPOK.def"));
        } catch (const module_definition_error& error) {
            throw module_definition_error(std::string("exports/ZEPOK.def: ") + error.what());
        }
    }();
    return definition;
}

}  // namespace zepok_test
