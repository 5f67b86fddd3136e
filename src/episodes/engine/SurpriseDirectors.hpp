#pragma once

#include "brain/mind/Brain.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "episodes/calendar/EventCalendar.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::episodes {

// The directors that roll random surprises, step loans between pets and open police cases on the
// engine's social rhythm. Stateless: they take the engine's brain and keep everything in it. The
// surprises other parts of the household's life bring are offered by their families
// (SurpriseFamilies.hpp).

struct SurpriseDirector {
    using Roles = brain::Brain::Roles;
    using Params = brain::Brain::Params;
    using Event = std::optional<EventCalendar::ActiveEvent>;

    // A surprise that could start now, with its weighted castings.
    struct Candidate {
        std::string type;
        double weight = 0;
        std::vector<std::pair<Roles, double>> options;
        Params params;
        std::optional<std::string> rareCoat;

        bool operator==(const Candidate&) const = default;
    };

    // The rare pet that shows up in a rare spawn, a rare id of the species catalog.
    static constexpr std::string_view rareCoat = "cat.golden";

    // A surprise type's weight in the catalog; 0 for a type the catalog lacks.
    using Weight = std::function<double(const std::string& type)>;

    // Whether anything directed may start now: the desktop is free, nothing plays, and the last
    // helper alert and the last surprise are far enough behind.
    static bool allowed(const brain::Brain& brain);
    // Whether a surprise happens now and which; not started.
    std::optional<brain::SurpriseInstance> roll(brain::Brain& brain, const Event& event) const;
    // One eligible surprise, cast; not started.
    std::optional<brain::SurpriseInstance> pick(brain::Brain& brain, const Event& event, bool forced) const;
    // Every surprise that may start now with all the casts it allows, filtered.
    std::vector<Candidate> eligible(const brain::Brain& brain, const Event& event, bool forced) const;

    // Each keeps the casts that pass, or drops a candidate none passes; a candidate the filter
    // does not concern passes whole.
    static std::optional<Candidate> withoutTruces(Candidate candidate, const brain::Brain& brain);
    static std::optional<Candidate> withoutBlocks(Candidate candidate, const brain::Brain& brain);
    static std::optional<Candidate> withoutComfort(Candidate candidate, const brain::Brain& brain);
};

// Lets owners chase late loans on the social rhythm: at most one complaint or one report a tick.
struct LoanDirector {
    brain::BrainEvents tick(brain::Brain& brain) const;
};

struct CaseDirector {
    // `scale` multiplies the chance of a case per call.
    brain::BrainEvents tick(brain::Brain& brain, double scale) const;
};

} // namespace kobble::episodes
