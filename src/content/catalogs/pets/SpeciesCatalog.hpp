#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A coat a pet of some kind can have; a pet stores the coat's id.
struct CoatDefinition {
    std::string id;
    std::string name;
    std::string fur; // "#RRGGBB"

    bool operator==(const CoatDefinition&) const = default;

    template <class Self = CoatDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id),
                            core::field("name", &Self::name),
                            core::field("fur", &Self::fur));
    }
};

// One kind of pet. `id` is a kind id kept as written; the content validator holds it to the kinds.
struct KindDefinition {
    std::string id;
    std::string name;
    std::vector<CoatDefinition> coats;
    std::vector<std::string> traitPool;
    double walkSpeed = 0;
    std::vector<std::string> likes;
    std::vector<std::string> dislikes;

    bool operator==(const KindDefinition&) const = default;

    template <class Self = KindDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("coats", &Self::coats), core::field("traitPool", &Self::traitPool),
                            core::field("walkSpeed", &Self::walkSpeed), core::field("likes", &Self::likes),
                            core::field("dislikes", &Self::dislikes));
    }
};

// A single special pet; its id is also the coat id such a pet stores.
struct RareDefinition {
    std::string id;
    std::string kind;
    std::string name;
    std::string fur;
    std::string how;

    bool operator==(const RareDefinition&) const = default;

    template <class Self = RareDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("kind", &Self::kind),
                            core::field("name", &Self::name), core::field("fur", &Self::fur),
                            core::field("how", &Self::how));
    }
};

// The counts the collection shows, as written in the file.
struct CollectionTotals {
    int regular = 0;
    int strays = 0;
    int rare = 0;
    int total = 0;

    bool operator==(const CollectionTotals&) const = default;

    template <class Self = CollectionTotals>
    static constexpr auto fields() {
        return core::fields(core::field("regular", &Self::regular), core::field("strays", &Self::strays),
                            core::field("rare", &Self::rare), core::field("total", &Self::total));
    }
};

// The instinct between kinds `a` and `b` (`b` may be "*" for every kind), read in both directions.
struct KindRelation {
    static constexpr std::string_view anyKind = "*";

    std::string a;
    std::string b;
    double start = 0;
    std::optional<double> startBA{}; // b towards a; `start` serves both ways when absent
    double volatility = 1;
    std::optional<bool> chase{}; // a chases b; never read from b to a

    bool operator==(const KindRelation&) const = default;

    template <class Self = KindRelation>
    static constexpr auto fields() {
        return core::fields(core::field("a", &Self::a), core::field("b", &Self::b), core::field("start", &Self::start),
                            core::field("startBA", &Self::startBA), core::field("volatility", &Self::volatility),
                            core::field("chase", &Self::chase));
    }
};

// How a pet of one kind starts out feeling about a pet of another.
struct KindInstinct {
    double start = 0;
    double volatility = 1;
    bool chases = false;

    bool operator==(const KindInstinct&) const = default;
};

// "species.json": kinds with their coats, rare pets, collection counts and kind relations.
struct SpeciesCatalog {
    int version = 0;
    std::vector<KindDefinition> kinds;
    std::vector<RareDefinition> rare;
    CollectionTotals collection;
    std::optional<std::vector<KindRelation>> relations{}; // absent stays absent on write-back

    KOBBLE_OUTLINED(SpeciesCatalog);
    bool operator==(const SpeciesCatalog&) const;

    template <class Self = SpeciesCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("kinds", &Self::kinds),
                            core::field("rare", &Self::rare), core::field("collection", &Self::collection),
                            core::field("relations", &Self::relations));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<SpeciesCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first kind in file order with this id; null when there is none.
    const KindDefinition* kind(std::string_view id) const;
    // A regular coat by id (kinds and coats in file order), else a rare pet's id, name and fur.
    std::optional<CoatDefinition> coat(std::string_view id) const;
    // The kind a coat belongs to: rare pets first, then the kinds in file order.
    std::optional<std::string> kindID(std::string_view coatID) const;
    // The instinct of a pet of kind `from` towards one of kind `to`: an exact pair first (forward,
    // then reverse), then a wildcard (forward, then reverse). None when nothing matches.
    std::optional<KindInstinct> relation(std::string_view from, std::string_view to) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::CoatDefinition);
KOBBLE_CODEC(kobble::content::KindDefinition);
KOBBLE_CODEC(kobble::content::RareDefinition);
KOBBLE_CODEC(kobble::content::CollectionTotals);
KOBBLE_CODEC(kobble::content::KindRelation);
KOBBLE_CODEC(kobble::content::SpeciesCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::SpeciesCatalog);
