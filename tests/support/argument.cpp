/*
 * Writes a call out as one line for test messages, cutting long texts and escaping bytes outside
 * printable ASCII.
 */
#include "argument.h"

#include <string_view>

namespace zepok_test {

namespace {

std::string printable(const std::string& text) {
    constexpr std::size_t shown = 12;
    std::string out;
    // Only a text of more than 24 bytes is cut: one of 41 shows its first 12 and then ...(41).
    const bool shortened = text.size() > 2 * shown;
    for (const char signed_c : std::string_view(text).substr(0, shortened ? shown : text.size())) {
        // Where char is signed, byte A5 would be negative and index outside hex without this cast.
        const auto c = static_cast<unsigned char>(signed_c);
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (shortened) out.append("...(").append(std::to_string(text.size())).append(")");
    return out;
}

}  // namespace

std::string describe(const char* name, const std::vector<argument>& arguments) {
    std::string out = std::string(name).append("(");
    for (std::size_t i = 0; i < arguments.size() && i < 6; ++i) {
        if (i != 0) out.append(", ");
        // An omitted argument leaves its place blank, while an empty text shows as ''.
        if (arguments[i]) out.append("'").append(printable(*arguments[i])).append("'");
    }
    if (arguments.size() > 6) out.append(", ... ").append(std::to_string(arguments.size())).append(" in all");
    return out.append(")");
}

}  // namespace zepok_test
