/*
 * Starts visits and vacations for pets and picks spoken lines and new memories out of the events
 * that come back, so that the travel tests need not repeat this.
 */
#pragma once

#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"

#include <string>
#include <vector>

namespace kobble::brain::testing {

// A household of pets out on the desktop with helpers to send them away and read what was said.
struct TravelWorld : BrainFixture {
    // The visit id is made from the pet's id, so two visits of one pet share it. Hours become
    // seconds, so the default of 2 ends the trip 7200 seconds from now.
    BrainEvents visit(const core::Uuid& pet, const std::string& friendID = "friend-1", double hours = 2) {
        return travel::beginTrip(brain, pet, "visit-" + pet.text(), friendID, "Sam", clock->now().adding(hours * 3600),
                                 std::nullopt);
    }
    BrainEvents vacation(const core::Uuid& pet, std::string_view place = "pebble-lake",
                         VacationLength length = VacationLength::twoHours) {
        // The place lookup is dereferenced unchecked, so the id must be one the atlas knows.
        return travel::beginVacation(brain, pet, *content::atlas::Place::withID(place), length);
    }
    const Pet& stored(const core::Uuid& pet) const { return *brain.household.pet(pet); }

    static std::vector<std::string> spoken(const BrainEvents& events) {
        std::vector<std::string> keys;
        for (const BrainEvent& e : events)
            if (const auto* speak = e.as<event::Speak>()) keys.push_back(speak->line.key);
        return keys;
    }
    // Returns the first match, or null if the line was not spoken. The pointer leads into events,
    // which must therefore outlive it.
    static const event::Speak* said(const BrainEvents& events, std::string_view key) {
        for (const BrainEvent& e : events)
            if (const auto* speak = e.as<event::Speak>(); speak && speak->line.key == key) return speak;
        return nullptr;
    }
    static std::vector<Memory> remembered(const BrainEvents& events) {
        std::vector<Memory> memories;
        for (const BrainEvent& e : events)
            if (const auto* added = e.as<event::MemoryAdded>()) memories.push_back(added->memory);
        return memories;
    }
};

} // namespace kobble::brain::testing
