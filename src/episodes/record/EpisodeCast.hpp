#pragma once

#include "brain/pets/Kind.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::brain {
struct Pet;
}

namespace kobble::episodes {

// A pet as it was when an episode was made, so the episode can still name and draw it after the
// pet has left the household.
struct EpisodeCast {
    core::Uuid id;
    std::string name;
    brain::Kind kind = brain::Kind::cat;
    std::string coat;
    std::vector<std::string> outfit;

    static EpisodeCast of(const brain::Pet& pet);
    // One member per pet, in the given order.
    static std::vector<EpisodeCast> of(const std::vector<brain::Pet>& pets);

    bool operator==(const EpisodeCast&) const = default;

    template <class Self = EpisodeCast>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("coat", &Self::coat),
                            core::field("outfit", &Self::outfit));
    }
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::EpisodeCast);
