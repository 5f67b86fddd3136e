/*
 * Builds shows, pets and plans for the show tests on top of GroupWorld. addPets puts pets into the
 * shared world and returns their ids; pets turns ids back into records, which plan hands to
 * ShowPlanner together with the household.
 */
#pragma once

#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/shows/ShowPlanner.hpp"

#include <string>
#include <vector>

namespace kobble::brain::testing {

// Group life with shows: a show definition made to measure and the pets to cast it from.
struct ShowWorld : GroupWorld {
    static content::ShowDefinition show(std::string piece, std::optional<std::string> variant = std::nullopt,
                                        content::ShowTable text = {}) {
        // The id stands before piece and variant, and a braced list is evaluated in order, so it
        // reads both before they are moved from. A race without a variant gets the id race.plain.
        return content::ShowDefinition{.id = piece + "." + variant.value_or("plain"), .name = "The Show",
                                       .category = "game", .piece = std::move(piece), .variant = std::move(variant),
                                       .minCast = 1, .text = std::move(text)};
    }
    // A list of `count` strings under one key.
    static content::ShowTable items(const std::string& key, int count) {
        content::JSONValue::Array list;
        for (int i = 0; i < count; ++i) list.emplace_back("item " + std::to_string(i));
        return {{key, content::JSONValue(list)}};
    }
    // Copies the pets as they are now, so traits must be set in the world before this is called.
    std::vector<Pet> pets(const std::vector<core::Uuid>& ids) {
        std::vector<Pet> cast;
        for (const core::Uuid& id : ids) cast.push_back(world.pet(id));
        return cast;
    }
    std::vector<core::Uuid> addPets(int count, const std::vector<std::string>& traits = {}) {
        std::vector<core::Uuid> ids;
        for (int i = 0; i < count; ++i) ids.push_back(add("Pet" + std::to_string(i), traits));
        return ids;
    }
    std::optional<ShowPlan> plan(const content::ShowDefinition& definition, const std::vector<core::Uuid>& cast,
                                 std::uint64_t seed = 7, bool full = false) {
        // A new generator per call keeps the draws independent of earlier plans.
        core::PCG32 rng = core::PCG32::seeded(seed, 54);
        return ShowPlanner::plan(definition, pets(cast), world.brain.household, full, ShowFacts{}, rng);
    }
};

} // namespace kobble::brain::testing
