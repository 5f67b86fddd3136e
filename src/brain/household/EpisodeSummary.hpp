#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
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

    static constexpr auto fields() {
        return core::fields(
            core::field("id", &EpisodeSummary::id), core::field("number", &EpisodeSummary::number),
            core::field("day", &EpisodeSummary::day), core::field("title", &EpisodeSummary::title),
            core::field("created", &EpisodeSummary::created));
    }
};

} // namespace kobble::brain
