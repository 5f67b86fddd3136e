#pragma once

#include "brain/mind/Brain.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "content/household/PoliceCrew.hpp"
#include "episodes/calendar/EventCalendar.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::episodes {

// The directors that roll random surprises, step loans between pets and open police cases on the
// engine's social rhythm. Stateless: they take the engine's brain and keep everything in it.
// Not built yet: the rolls, picks, parameters and cases answer "none" and change nothing
// (SurpriseDirectors.cpp); the gate and the loan director are real.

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
    };

    // Whether anything directed may start now: the desktop is free, nothing plays, and the last
    // helper alert and the last surprise are far enough behind.
    static bool allowed(const brain::Brain& brain);
    // Whether a surprise happens now and which; not started.
    std::optional<brain::SurpriseInstance> roll(brain::Brain& brain, const Event& event) const;
    // One eligible surprise, cast; not started.
    std::optional<brain::SurpriseInstance> pick(brain::Brain& brain, const Event& event, bool forced) const;
    std::vector<Candidate> eligible(const brain::Brain& brain, const Event& event, bool forced) const;

    static void addSocialParams(Params& params, const std::string& type, const Roles& roles,
                                brain::Brain& brain);
    static void addCaseParams(Params& params, const std::string& type, Roles& roles, brain::Brain& brain,
                              std::optional<content::PoliceVehicle> forcing);
    static void addBorrowParams(Params& params, const std::string& type, const Roles& roles,
                                brain::Brain& brain);
    static void addNewsParams(Params& params, const std::string& type, const Roles& roles,
                              brain::Brain& brain);
    static void addPhoneParams(Params& params, const std::string& type, const Roles& roles,
                               brain::Brain& brain);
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
