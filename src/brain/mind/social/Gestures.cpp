/*
 * Carries out the user's menu gestures on the brain's state. Each one checks its preconditions
 * first and returns no events when they fail; otherwise it changes the household and returns what
 * the stage should show. Winning a pet back ties into the box rules: it raises trust and then asks
 * moveout whether the stay is over.
 */
#include "brain/mind/social/Gestures.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/mind/PetName.hpp"
#include "brain/mind/days/Activity.hpp"
#include "brain/mind/social/MoveOut.hpp"
#include "content/text/TextMeasure.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kobble::brain::gestures {

namespace {

constexpr double hangAffinity = 5;    // per ordered pair of pets out
constexpr std::size_t hangSpeakers = 2;
constexpr double winBackTrust = 1.0;
constexpr std::int64_t longestName = 24; // user-perceived characters

// Returns ids, not references, so callers can go on changing pets while they walk the list.
std::vector<core::Uuid> outIDs(const Household& household) {
    std::vector<core::Uuid> ids;
    for (const Pet& pet : household.presentZida())
        if (pet.status.is<PetStatus::Out>()) ids.push_back(pet.id);
    return ids;
}

} // namespace

BrainEvents groupHang(Brain& brain) {
    Household& household = brain.household;
    if (household.groupHangDay == household.day) return {};
    // The day is marked before looking at who is out, so a hang with nobody out still uses up the
    // day.
    household.groupHangDay = household.day;
    BrainEvents events{event::GroupHang{}};
    const std::vector<core::Uuid> ids = outIDs(household);
    // Both orders of a pair are visited because affinity has a direction: three pets out give six
    // changes.
    for (const core::Uuid& x : ids)
        for (const core::Uuid& y : ids)
            if (x != y) Brain::append(events, brain.changeAffinity(x, y, hangAffinity));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        brain.markInteraction(*household.index(ids[i]));
        // All pets out count as having interacted, but only the first two speak.
        if (i < hangSpeakers) events.push_back(BrainEvent::speak(ids[i], "group.hang"));
    }
    return events;
}

BrainEvents brb(Brain& brain) {
    Household& household = brain.household;
    const core::Date at = brain.now();
    household.brb = at;
    activity::updateToday(brain, [](DayActivity& today) { today.brbPresses += 1; });
    const std::string time = Memory::timeParam(at);
    BrainEvents events;
    const auto waits = [&](const Pet& pet) {
        return brain.traits->flag(pet, &content::TraitDefinition::waitsAfterBrb);
    };
    for (const Pet& pet : household.presentZida())
        if (pet.status.is<PetStatus::Out>() && waits(pet))
            brain.rememberInto(events, pet.id, MemoryKind::brb, {pet.id}, "You said brb at {time}.", {{"time", time}},
                               0.3);
    const std::vector<Pet> out = household.outZida();
    // A pet that waits for the user is preferred as the speaker; failing that the first pet out
    // answers, and with nobody out there is no line at all.
    auto speaker = std::ranges::find_if(out, waits);
    if (speaker == out.end()) speaker = out.begin();
    if (speaker != out.end()) events.push_back(BrainEvent::speak(speaker->id, "brb"));
    return events;
}

BrainEvents winBack(Brain& brain, const core::Uuid& petID, WinBackStep step) {
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr || !pet->status.is<PetStatus::InBox>()) return {};
    const std::string id(core::enumId(step));
    // The insert doubles as the check for a repeated step: when the id is already in the set
    // nothing is added, and the call ends before trust can rise again.
    if (!pet->winBackSteps.insert(id).second) return {};
    BrainEvents events;
    if (auto e = brain.changeTrust(petID, winBackTrust, false)) events.push_back(std::move(*e));
    events.push_back(BrainEvent::speak(petID, "box." + id));
    // Has to follow the trust change, because the return check reads trust. A pet at 4 that gains
    // the full 1.0 reaches 5 and comes home within this call.
    Brain::append(events, moveout::checkBoxReturn(brain));
    return events;
}

BrainEvents rename(Brain& brain, const core::Uuid& petID, std::string_view typed) {
    std::string name = typedPetName(typed);
    // The length is measured on the cleaned name and in graphemes, so an emoji built from several
    // code points counts once. 24 passes and 25 leaves the old name in place.
    const std::int64_t length = content::graphemeCount(name);
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr || length < 1 || length > longestName) return {};
    pet->name = std::move(name);
    return {BrainEvent::petStatusChanged(petID)};
}

BrainEvents bringOut(Brain& brain, const core::Uuid& petID) {
    Pet* pet = brain.findPet(petID);
    // Only a pet at home qualifies, so a boxed one cannot skip its stay this way, and a full
    // desktop refuses it.
    if (pet == nullptr || !pet->status.is<PetStatus::Home>() || brain.household.outZida().size() >= Brain::outLimit)
        return {};
    pet->status = PetStatus{PetStatus::Out{}};
    return {BrainEvent::petStatusChanged(petID), BrainEvent::speak(petID, "come.out")};
}

BrainEvents sendHome(Brain& brain, const core::Uuid& petID) {
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr || !pet->status.is<PetStatus::Out>()) return {};
    pet->status = PetStatus{PetStatus::Home{}};
    return {BrainEvent::speak(petID, "send.home"), BrainEvent::petStatusChanged(petID)};
}

} // namespace kobble::brain::gestures
