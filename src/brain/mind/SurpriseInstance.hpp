#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::brain {

// One run of a surprise from the content's surprise catalog.
struct SurpriseInstance {
    // New for every run; a fight's surprise lends its id to the fight.
    core::Uuid id;
    // The surprise definition's id, e.g. "fight".
    std::string type;
    std::string tag;
    // Role name ("a", "b") to pet.
    std::map<std::string, core::Uuid> roles;
    core::Date startedAt;
    double duration = 0; // seconds
    std::map<std::string, std::string> params;
    // The coat of a rare pet that shows up in this run and can be caught.
    std::optional<std::string> rareCoat;

    bool operator==(const SurpriseInstance&) const = default;
    template <class Self = SurpriseInstance>
    static constexpr auto fields() {
        using core::field;
        return core::fields(field("id", &Self::id), field("type", &Self::type), field("tag", &Self::tag),
                            field("roles", &Self::roles), field("startedAt", &Self::startedAt),
                            field("duration", &Self::duration), field("params", &Self::params),
                            field("rareCoat", &Self::rareCoat));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::SurpriseInstance);
