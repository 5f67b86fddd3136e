/*
 * Turns requests to adopt or rename a pet into changes handed to the household's doors. Both ways
 * of adopting check for room first, then pass on a closure that builds the pet from the engine it
 * is given and ends in `join`, which checks the room again before adding. A rename goes out as a
 * plain brain input and needs no room.
 */
#include "app/model/Adoption.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "brain/mind/Adoption.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/TextMeasure.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

namespace {

// The pet joins, out on the desktop, and says hello; nothing happens when the household has
// filled up meanwhile.
episodes::EngineEvents join(episodes::HouseholdEngine& engine, brain::Pet pet) {
    if (!engine.brain.household.hasRoom()) return {};
    // Copied before `pet` is moved into the household, because the greeting still needs the id.
    const core::Uuid id = pet.id;
    episodes::EngineEvents events;
    episodes::appendBrainEvents(events, brain::adoption::addPet(engine.brain, std::move(pet), true));
    events.emplace_back(episodes::event::Brain{brain::BrainEvent::speak(id, "welcome.new")});
    return events;
}

// Only blanks at the ends go: " Mo Li " gives "Mo Li", and a text of nothing but blanks gives an
// empty string.
std::string trimmedOfBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

Adoption::Adoption(const Doors& doors) : household_(doors.household), changes_(doors.changes) {}

const std::vector<content::DefaultPetDefinition>& Adoption::adoptableTemplates() const {
    return household_.content().zida.zida;
}

bool Adoption::hasRoom() const {
    return household_.brain().household.hasRoom();
}

void Adoption::adoptTemplate(const content::DefaultPetDefinition& pet,
                             const std::optional<std::string>& name) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!hasRoom()) return;
    // The captures are copies, since the change may run after the caller's arguments are gone.
    changes_.perform(
        [pet, name](episodes::HouseholdEngine& engine) {
            brain::Pet made = brain::adoption::makePet(engine.brain, pet);
            // Without a name, or with an empty one, the pet keeps the name `makePet` gave it.
            if (name && !name->empty()) made.name = content::firstGraphemes(*name, adoptedNameLimit);
            return join(engine, std::move(made));
        },
        {});
}

void Adoption::adopt(core::Kind kind, const std::string& coat, const std::string& name) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!hasRoom()) return;
    // Trimming comes before the cut, so leading blanks don't use up any of the 24 characters.
    const std::string given = content::firstGraphemes(trimmedOfBlanks(name), adoptedNameLimit);
    changes_.perform(
        [kind, coat, given](episodes::HouseholdEngine& engine) {
            // A name of blanks is empty by now, so it too falls back to the kind's display name.
            const std::string named = given.empty() ? brain::displayName(kind) : given;
            return join(engine, brain::adoption::makePet(engine.brain, named, kind, coat));
        },
        {});
}

void Adoption::rename(const core::Uuid& pet, const std::string& name) {
    changes_.act(brain::BrainInput{brain::input::Rename{pet, name}});
}

} // namespace kobble::app
