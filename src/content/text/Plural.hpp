#pragma once

#include <cstdint>
#include <string_view>

namespace kobble::content {

// The plural rules of the languages the texts are written for.
struct Plural {
    // "zero", "one", "two", "few", "many" or "other" for `number` in `language` (a code such as
    // "ru" or "pt-BR"; empty means English).
    static std::string_view category(std::int64_t number, std::string_view language);
};

} // namespace kobble::content
