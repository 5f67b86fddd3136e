/*
 * Brings new pets into the household and renames those already there. Both ways of adopting check
 * for room first, then hand perform a change that makes the pet inside the engine and passes it to
 * join. There the room is checked a second time, against the household as it stands when the
 * change runs. Renaming takes the shorter way through act, as an ordinary brain input.
 */
#include "app/model/AppModel.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>

namespace kobble::app {

namespace {

// The pet joins, out on the desktop, and says hello; nothing happens when the household has
// filled up meanwhile.
episodes::EngineEvents join(episodes::HouseholdEngine& engine, brain::Pet pet) {
    if (!engine.brain.household.hasRoom()) return {};
    // Copied before the pet is moved into addPet, because the greeting below still needs the id.
    const core::Uuid id = pet.id;
    episodes::EngineEvents events;
    episodes::appendBrainEvents(events, brain::adoption::addPet(engine.brain, std::move(pet), true));
    events.emplace_back(episodes::event::Brain{brain::BrainEvent::speak(id, "welcome.new")});
    return events;
}

// For " Mo " first is 1 and last is 2, so two characters are kept. Text with nothing but blanks
// gives an empty string.
std::string trimmedOfBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

const std::vector<content::DefaultPetDefinition>& AppModel::adoptableTemplates() const { return content_->zida.zida; }

// No engine counts as no room, so both ways of adopting do nothing then.
bool AppModel::hasRoom() const { return engine() && engine()->brain.household.hasRoom(); }

void AppModel::adoptTemplate(const content::DefaultPetDefinition& pet, const std::optional<std::string>& name) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!hasRoom()) return;
    // Pet and name are captured by value, so the change does not lean on the caller's references
    // when it runs.
    perform([pet, name](episodes::HouseholdEngine& engine) {
        brain::Pet made = brain::adoption::makePet(engine.brain, pet);
        if (name && !name->empty()) made.name = content::firstGraphemes(*name, adoptedNameLimit);
        return join(engine, std::move(made));
    });
}

void AppModel::adopt(core::Kind kind, const std::string& coat, const std::string& name) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!hasRoom()) return;
    // Trimmed before the cut, so leading blanks do not use up the limit. A name of blanks alone
    // ends up empty, and the kind's display name takes its place below.
    const std::string given = content::firstGraphemes(trimmedOfBlanks(name), adoptedNameLimit);
    perform([kind, coat, given](episodes::HouseholdEngine& engine) {
        const std::string named = given.empty() ? brain::displayName(kind) : given;
        return join(engine, brain::adoption::makePet(engine.brain, named, kind, coat));
    });
}

void AppModel::rename(const core::Uuid& pet, const std::string& name) {
    act(brain::BrainInput{brain::input::Rename{pet, name}});
}

} // namespace kobble::app
