/*
 * Declares three small event records, each holding one pet id with memberwise equality, and
 * gathers them in one CaseList. A static tag names the case, and fields() pairs a key with a
 * member pointer, so generic code can walk a record without knowing its type.
 */
#pragma once

#include "brain/mind/CaseList.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string_view>

// The events of travel and the great farewell, cases of BrainEvent.
namespace kobble::brain::event {

struct FarewellBegan {
    static constexpr std::string_view tag = "farewellBegan";
    core::Uuid pet;
    bool operator==(const FarewellBegan&) const = default;
    template <class Self = FarewellBegan>
    static constexpr auto fields() { return core::fields(core::field("pet", &Self::pet)); }
};

struct FarewellCalledOff {
    static constexpr std::string_view tag = "farewellCalledOff";
    core::Uuid pet;
    bool operator==(const FarewellCalledOff&) const = default;
    template <class Self = FarewellCalledOff>
    static constexpr auto fields() { return core::fields(core::field("pet", &Self::pet)); }
};

struct PetDeparted {
    static constexpr std::string_view tag = "petDeparted";
    core::Uuid pet;
    bool operator==(const PetDeparted&) const = default;
    // The key here is "_0", while the two farewell events use "pet". Keys are strings of their
    // own, so renaming the member leaves them as they are.
    template <class Self = PetDeparted>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

} // namespace kobble::brain::event

namespace kobble::brain::travel {

using Events = CaseList<event::FarewellBegan, event::FarewellCalledOff, event::PetDeparted>;

} // namespace kobble::brain::travel
