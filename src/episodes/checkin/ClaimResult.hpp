#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::episodes {

// The cases of ClaimResult: what a check-in claim gave.
namespace claim {

// A cosmetic or other plain item, with the pet that got it and the one that lost out; both
// absent when no pet was out.
struct Item {
    static constexpr std::string_view tag = "item";
    std::string name;
    std::optional<core::Uuid> winner;
    std::optional<core::Uuid> loser;
    bool operator==(const Item&) const = default;
    template <class Self = Item>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("winner", &Self::winner),
                            core::field("loser", &Self::loser));
    }
};

// Treats for the pets on the desktop.
struct Treats {
    static constexpr std::string_view tag = "treats";
    bool operator==(const Treats&) const = default;
    template <class Self = Treats>
    static constexpr auto fields() { return core::fields(); }
};

// A rare animal visits in this coat.
struct RareVisit {
    static constexpr std::string_view tag = "rareVisit";
    std::string coat;
    bool operator==(const RareVisit&) const = default;
    template <class Self = RareVisit>
    static constexpr auto fields() { return core::fields(core::field("coat", &Self::coat)); }
};

struct MysteryGuest {
    static constexpr std::string_view tag = "mysteryGuest";
    bool operator==(const MysteryGuest&) const = default;
    template <class Self = MysteryGuest>
    static constexpr auto fields() { return core::fields(); }
};

// The item was the running event's finale.
struct Finale {
    static constexpr std::string_view tag = "finale";
    std::string eventID;
    bool operator==(const Finale&) const = default;
    template <class Self = Finale>
    static constexpr auto fields() { return core::fields(core::field("eventID", &Self::eventID)); }
};

} // namespace claim

// What a check-in claim gave. The case order is part of the hash; do not reorder.
struct ClaimResult : core::Tagged<claim::Item, claim::Treats, claim::RareVisit, claim::MysteryGuest, claim::Finale> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(ClaimResult);
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::ClaimResult);
