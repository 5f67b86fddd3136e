#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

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

    template <class Self = StrayDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("fur", &Self::fur),
                            core::field("traits", &Self::traits), core::field("line", &Self::line),
                            core::field("pronoun", &Self::pronoun), core::field("likes", &Self::likes),
                            core::field("dislikes", &Self::dislikes));
    }
};

// "strays.json". Readers walk `strays` themselves; there is no lookup.
struct StrayCatalog {
    int version = 0;
    std::vector<StrayDefinition> strays;

    KOBBLE_OUTLINED(StrayCatalog);
    bool operator==(const StrayCatalog&) const;

    template <class Self = StrayCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("strays", &Self::strays));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<StrayCatalog, core::DecodeError> decode(std::string_view jsonText);
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::StrayDefinition);
KOBBLE_CODEC(kobble::content::StrayCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::StrayCatalog);
