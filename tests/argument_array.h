// The argument array as an interpreter hands it over, built from texts:
// each present text in a heap block of exactly its length, with no
// terminating NUL (so a read past it shows under AddressSanitizer), and an
// omitted argument (nullopt) as strptr NULL.
#ifndef ZEPOK_TEST_ARGUMENT_ARRAY_H
#define ZEPOK_TEST_ARGUMENT_ARRAY_H

#include "zepok.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zepok_test {

struct argument_array {
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<RXSTRING> descriptors;

    explicit argument_array(const std::vector<std::optional<std::string>>& arguments) {
        for (const auto& argument : arguments) {
            if (!argument) {
                descriptors.push_back({0, nullptr});
                continue;
            }
            blocks.push_back(std::make_unique<char[]>(argument->size()));
            std::copy(argument->begin(), argument->end(), blocks.back().get());
            descriptors.push_back({argument->size(), blocks.back().get()});
        }
    }
};

}  // namespace zepok_test

#endif
