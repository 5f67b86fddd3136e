#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <string>
#include <string_view>

namespace kobble::brain {

namespace petstatus {

// At home: in the household but not on the desktop.
struct Home {
    static constexpr std::string_view tag = "home";
    bool operator==(const Home&) const = default;
    template <class Self = Home>
    static constexpr auto fields() { return core::fields(); }
};

// Out on the desktop.
struct Out {
    static constexpr std::string_view tag = "out";
    bool operator==(const Out&) const = default;
    template <class Self = Out>
    static constexpr auto fields() { return core::fields(); }
};

// Moved out into its box at `since`, back by `returnsBy` at the latest.
struct InBox {
    static constexpr std::string_view tag = "inBox";
    core::Date since;
    core::Date returnsBy;
    bool operator==(const InBox&) const = default;
    template <class Self = InBox>
    static constexpr auto fields() {
        return core::fields(core::field("since", &Self::since), core::field("returnsBy", &Self::returnsBy));
    }
};

// Visiting an online friend's household. The friend id is kept as the friend gave it, not
// parsed as a UUID.
struct Visiting {
    static constexpr std::string_view tag = "visiting";
    std::string friendID;
    core::Date until;
    bool operator==(const Visiting&) const = default;
    template <class Self = Visiting>
    static constexpr auto fields() {
        return core::fields(core::field("friendID", &Self::friendID),
                            core::field("until", &Self::until));
    }
};

// Away on vacation.
struct Vacation {
    static constexpr std::string_view tag = "vacation";
    bool operator==(const Vacation&) const = default;
    template <class Self = Vacation>
    static constexpr auto fields() { return core::fields(); }
};

} // namespace petstatus

// Where a pet is. The case order is part of the hash; do not reorder.
struct PetStatus : core::Tagged<petstatus::Home, petstatus::Out, petstatus::InBox, petstatus::Visiting,
                                petstatus::Vacation> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(PetStatus);
    using Home = petstatus::Home;
    using Out = petstatus::Out;
    using InBox = petstatus::InBox;
    using Visiting = petstatus::Visiting;
    using Vacation = petstatus::Vacation;

    // In its box or at a friend's. A pet on vacation does not count as away.
    bool isAway() const { return is<InBox>() || is<Visiting>(); }
    bool isInBox() const { return is<InBox>(); }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::PetStatus);
