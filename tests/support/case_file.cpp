/*
 * Turns lines of the case format into calls with expected results. A recursive-descent reader
 * moves a single position through one text; parse_call and evaluate each create their own and
 * require it to reach the end. read_case_file splits a line at the arrow, gives each half to one
 * of them, expands a kind into its functions and adds the place to syntax errors. documented_calls
 * joins the configured files once and keeps the list.
 */
#include "case_file.h"

#include "model.h"

#include <fstream>
#include <sstream>

namespace zepok_test {

namespace {

// Plain comparisons do not depend on the locale and are defined for negative char values, unlike
// std::isalnum.
bool is_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

unsigned hex_value(char c) {
    if (is_digit(c)) return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    throw case_syntax_error(std::string("not a hexadecimal digit: ") + c);
}

// Reads the text from left to right; every method that reads something
// steps over the blanks after it.
class reader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit reader(std::string_view text) : text_(text) { skip_blanks(); }

    bool at_end() const { return at_ == text_.size(); }
    // The '\0' at the end lets callers look ahead without a bounds check, and lets arguments('\0')
    // treat the end of the text as its closing character.
    char next() const { return at_end() ? '\0' : text_[at_]; }

    // Matches a prefix, not a whole word, and leaves the position alone on failure, so callers can
    // try one form after another.
    bool take(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        skip_blanks();
        return true;
    }

    void expect(std::string_view word) {
        if (!take(word)) fail("expected \"" + std::string(word) + "\"");
    }

    // Being noreturn, it can end a branch of a function that returns a value, as in literal().
    [[noreturn]] void fail(const std::string& what) const {
        throw case_syntax_error(what + " at \"" + std::string(text_.substr(at_)) + "\"");
    }

    // A function's name, or {kind}.
    std::string name() {
        const std::size_t start = at_;
        if (next() == '{') {
            while (!at_end() && text_[at_] != '}') ++at_;
            if (at_end()) fail("no } after {");
            ++at_;
        } else {
            while (!at_end() && is_name_character(text_[at_])) ++at_;
        }
        if (at_ == start) fail("expected a function's name");
        // The braces stay in the name; read_case_file tells a kind from a function by the opening
        // one.
        std::string found(text_.substr(start, at_ - start));
        skip_blanks();
        return found;
    }

    // TERM [|| TERM]...
    std::string expression() {
        std::string value = term();
        while (take("||")) value += term();
        return value;
    }

    // Arguments separated by commas, up to `end` (the end of the text when
    // it is '\0'). An empty one is omitted; omitted ones at the end are
    // dropped, as Regina drops them.
    std::vector<argument> arguments(char end) {
        // For example, "1,,3" gives "1", nullopt, "3", while "1,," gives just "1". The early
        // return makes "()" an empty list.
        std::vector<argument> list;
        if (next() == end) return list;
        for (;;) {
            if (next() == ',' || next() == end)
                list.emplace_back(std::nullopt);
            else
                list.emplace_back(expression());
            if (!take(",")) break;
        }
        if (next() != end) fail("expected \",\" or the end of the arguments");
        while (!list.empty() && !list.back()) list.pop_back();
        return list;
    }

private:
    void skip_blanks() {
        while (!at_end() && text_[at_] == ' ') ++at_;
    }

    // A literal, or copies() of one.
    std::string term() {
        // Once the word is taken there is no way back to literal(), so a missing parenthesis is an
        // error. A count of 0 gives an empty text.
        if (!take("copies")) return literal();
        expect("(");
        const std::string text = literal();
        expect(",");
        const std::string count = whole_number();
        expect(")");
        std::string copied;
        for (unsigned long n = std::stoul(count); n > 0; --n) copied += text;
        return copied;
    }

    std::string literal() {
        const char c = next();
        if (c == '\'' || c == '"') return quoted();
        if (is_digit(c)) return whole_number();
        // take() also steps over blanks after the sign, so "- 5" reads as -5.
        if (take("-")) return negated(whole_number());
        fail("expected a string, a whole number or copies(...)");
    }

    // A string in quotes, a doubled quote standing for one; with an x
    // after it, a hexadecimal string.
    std::string quoted() {
        // The caller has already seen the opening quote. Characters are read directly from here
        // on, because take() would swallow blanks that belong to the string.
        const char quote = text_[at_++];
        std::string value;
        for (;;) {
            if (at_end()) fail("no closing quote");
            const char c = text_[at_++];
            if (c != quote) {
                value += c;
            } else if (next() == quote) {
                // The second quote of a pair is skipped, so 'it''s' yields it's and reading goes
                // on.
                value += quote;
                ++at_;
            } else {
                break;
            }
        }
        // The x must touch the closing quote and end there: '41'x is the byte 41, but '41'xy is
        // refused as a string followed by a symbol. Blanks are therefore skipped only after this
        // test.
        if ((next() == 'x' || next() == 'X') && !is_name_character(at_ + 1 < text_.size() ? text_[at_ + 1] : ' ')) {
            ++at_;
            value = from_hex(value);
        } else if (is_name_character(next())) {
            fail("a string followed by a symbol");
        }
        skip_blanks();
        return value;
    }

    // '41 42'x: pairs of digits, blanks between the pairs; an odd count has
    // a 0 in front, as in REXX.
    static std::string from_hex(std::string digits) {
        std::erase(digits, ' ');
        // A lone 'D'x becomes 0D, one byte of value 13, and the loop below can then take digits
        // two at a time.
        if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
        std::string bytes;
        for (std::size_t i = 0; i < digits.size(); i += 2)
            bytes += static_cast<char>(hex_value(digits[i]) * 16 + hex_value(digits[i + 1]));
        return bytes;
    }

    // The digits stay text and keep leading zeros, so 007 is "007". Forms such as 3.5 or 3abc are
    // refused instead of being cut short.
    std::string whole_number() {
        const std::size_t start = at_;
        while (!at_end() && is_digit(text_[at_])) ++at_;
        if (at_ == start) fail("expected a whole number");
        if (is_name_character(next()) || next() == '.') fail("only whole numbers are read");
        std::string digits(text_.substr(start, at_ - start));
        skip_blanks();
        return digits;
    }

    // REXX's -N: the digits without leading zeros, and -0 is 0. More than
    // nine digits would come out in exponent form under NUMERIC DIGITS 9.
    std::string negated(const std::string& digits) const {
        // Counts only significant digits against the limit: 007 becomes -7, and a run of zeros
        // becomes 0 without a sign.
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) return "0";
        if (digits.size() - first > 9) fail("a negative number of more than nine digits");
        return std::string("-").append(digits, first);  // not "-" + ...: a false -Wrestrict of g++ 12 at -O3
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The place of a case in messages.
std::string place(const std::string& path, int line) { return path + ":" + std::to_string(line); }

}  // namespace

written_call parse_call(std::string_view text) {
    reader in(text);
    written_call call;
    // The blank belongs to the word, so a function whose name merely begins with "call" is still
    // read as a name. Only these two spellings start an instruction.
    const bool instruction = in.take("call ") || in.take("CALL ");
    call.function = in.name();
    if (instruction) {
        call.arguments = in.arguments('\0');
    } else {
        in.expect("(");
        call.arguments = in.arguments(')');
        in.expect(")");
    }
    // Without this check, anything after the closing parenthesis would be silently ignored.
    if (!in.at_end()) in.fail("text after the call");
    return call;
}

std::string evaluate(std::string_view expression) {
    reader in(expression);
    std::string value = in.expression();
    if (!in.at_end()) in.fail("text after the expression");
    return value;
}

std::vector<documented_call> read_case_file(const std::string& path) {
    std::vector<documented_call> calls;
    std::istringstream lines(project_file(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // project_file reads in binary, so a file with CRLF line ends leaves a CR here, which the
        // reader does not count as a blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        // The first arrow divides the line, so the call itself cannot contain " => " even inside
        // quotes; the result can. The 4 added below is the arrow's length with its blanks.
        const std::size_t arrow = line.find(" => ");
        try {
            if (arrow == std::string::npos) throw case_syntax_error("no \" => \" between the call and its result");
            const written_call call = parse_call(std::string_view(line).substr(0, arrow));
            const std::string expected = evaluate(std::string_view(line).substr(arrow + 4));
            std::optional<std::string> result = expected;
            // The evaluated text is compared, so a case cannot expect a normal result that begins
            // with "SYNTAX ".
            if (expected == "SYNTAX 40")
                result = std::nullopt;
            else if (expected.starts_with("SYNTAX "))
                throw case_syntax_error("the C++ tests know no " + expected);

            std::vector<std::string> functions;
            const bool named = !call.function.starts_with("{");
            if (named) {
                functions.push_back(call.function);
            } else {
                // Drops the braces: "{two_operand}" becomes "two_operand". name() has already made
                // sure of the closing one.
                const std::string kind = call.function.substr(1, call.function.size() - 2);
                for (const auto& known : zepok_model::functions())
                    if (known.kind == kind) functions.emplace_back(known.name);
                if (functions.empty()) throw case_syntax_error("no function of kind " + kind);
            }
            // A line with a kind yields one call per function, with the same arguments, result and
            // place.
            for (const std::string& function : functions)
                calls.push_back({function, call.arguments, result, place(path, number), named});
        } catch (const case_syntax_error& error) {
            // Only syntax errors get the place added; other exceptions pass through as they are.
            throw case_syntax_error(place(path, number) + ": " + error.what());
        }
    }
    // A file of nothing but comments and blank lines is an error, so that it cannot pass as a test
    // that ran.
    if (calls.empty()) throw case_syntax_error(path + ": no case");
    return calls;
}

std::string project_file(const std::string& path) {
    std::ifstream in(std::string(ZEPOK_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // For an empty file this insertion sets failbit on the output stream, but str() still returns
    // an empty text.
    text << in.rdbuf();
    return text.str();
}

const std::vector<documented_call>& documented_calls() {
    // The static is initialized on the first call, once even with several threads, and the
    // returned reference stays valid until the program's statics are destroyed. If reading throws,
    // nothing is stored and the next call tries again.
    static const std::vector<documented_call> calls = [] {
        std::vector<documented_call> all;
        std::istringstream files(ZEPOK_CASE_FILES);
        // The names are split at commas alone; blanks around a name would become part of its path.
        for (std::string file; std::getline(files, file, ',');) {
            const auto some = read_case_file(file);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return calls;
}

}  // namespace zepok_test
