/*
 * Defines the truce cases of group life as plain values, each pairing a text tag with a whole
 * `Truce` and a field list that names it. The three share one shape, so the tag is what tells them
 * apart as text, and `Events` gathers the types into one case list.
 */
#pragma once

#include "brain/life/fights/Truce.hpp"
#include "brain/mind/CaseList.hpp"
#include "core/codec/Record.hpp"

#include <string_view>

// The events of group life, cases of BrainEvent.
namespace kobble::brain::event {

struct TruceMade {
    static constexpr std::string_view tag = "truceMade";
    brain::Truce truce;
    bool operator==(const TruceMade&) const = default;
    // The payload goes under the key "_0" and not under the member's name, so renaming the member
    // leaves the key alone.
    template <class Self = TruceMade>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::truce)); }
};

struct TruceBroken {
    static constexpr std::string_view tag = "truceBroken";
    brain::Truce truce;
    bool operator==(const TruceBroken&) const = default;
    template <class Self = TruceBroken>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::truce)); }
};

struct TruceHeld {
    static constexpr std::string_view tag = "truceHeld";
    brain::Truce truce;
    bool operator==(const TruceHeld&) const = default;
    template <class Self = TruceHeld>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::truce)); }
};

} // namespace kobble::brain::event

namespace kobble::brain::group {

using Events = CaseList<event::TruceMade, event::TruceBroken, event::TruceHeld>;

} // namespace kobble::brain::group
