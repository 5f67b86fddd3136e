#pragma once

#include "core/DecodeError.hpp"
#include "core/Record.hpp"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A visitor that may move in. Once it does, its coat id is "stray." followed by `id`.
struct StrayDefinition {
    std::string id;
    std::string name;
    std::string kind; // kept as written; a stray whose kind is no kind id moves in as a cat
    std::string fur;  // "#RRGGBB"
    std::vector<std::string> traits;
    std::string line;
    std::string pronoun;
    std::vector<std::string> likes;
    std::vector<std::string> dislikes;

    bool operator==(const StrayDefinition&) const = default;

    static constexpr auto fields() {
        using T = StrayDefinition;
        return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                            core::field("kind", &T::kind), core::field("fur", &T::fur),
                            core::field("traits", &T::traits), core::field("line", &T::line),
                            core::field("pronoun", &T::pronoun), core::field("likes", &T::likes),
                            core::field("dislikes", &T::dislikes));
    }
};

// "strays.json". Readers walk `strays` themselves; there is no lookup.
struct StrayCatalog {
    int version = 0;
    std::vector<StrayDefinition> strays;

    bool operator==(const StrayCatalog&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("version", &StrayCatalog::version),
                            core::field("strays", &StrayCatalog::strays));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    static std::expected<StrayCatalog, core::DecodeError> decode(std::string_view jsonText);
};

} // namespace kobble::content
