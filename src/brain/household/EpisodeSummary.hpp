#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>

namespace kobble::brain {

// A short record of an away episode already told.
struct EpisodeSummary {
    core::Uuid id;
    int number = 0;
    int day = 0;
    // The title as shown when the episode was made: finished text, not a template.
    std::string title;
    core::Date created;

    bool operator==(const EpisodeSummary&) const = default;

    template <class Self = EpisodeSummary>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("number", &Self::number),
            core::field("day", &Self::day), core::field("title", &Self::title),
            core::field("created", &Self::created));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::EpisodeSummary);
