#pragma once

#include "brain/group/shows/ShowPlan.hpp"
#include "brain/household/Household.hpp"
#include "core/Kind.hpp"
#include "core/PCG32.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// Casts a show and settles it in advance, so the stage only acts the plan out. Every draw comes
// from the generator the caller passes: the same household and generator state give the same plan.
class ShowPlanner {
public:
    ShowPlanner() = delete;

    // From small to large, for the little one of the giant piece.
    static constexpr std::array<Kind, 8> sizeOrder{Kind::hamster, Kind::frog, Kind::duck,     Kind::penguin,
                                                   Kind::cat,     Kind::raccoon, Kind::dog, Kind::capybara};

    // None when the show cannot be cast from these pets; draws already made are not undone.
    static std::optional<ShowPlan> plan(const content::ShowDefinition& show, const std::vector<Pet>& cast,
                                        const Household& household, bool full, const ShowFacts& facts,
                                        core::PCG32& rng);
    // Settles picks, rolls, scores, winners and the roles judging adds. `pets` is the cast the
    // plan was made for, each pet once.
    static void decide(ShowPlan& plan, const std::vector<Pet>& pets, const Household& household, core::PCG32& rng);

    // One of the listed ids with the top score (one draw); none, without a draw, when none has a score.
    static std::optional<core::Uuid> leader(const std::map<core::Uuid, int>& scores,
                                            const std::vector<core::Uuid>& among, core::PCG32& rng);
    // Heists, pranks, fights and sellouts the pet started in the last seven pet days and today.
    static int troubleCount(const core::Uuid& pet, const Household& household);
    // The traits a contest of this variant favours.
    static std::vector<std::string> contestTraits(std::string_view variant);
};

} // namespace kobble::brain
