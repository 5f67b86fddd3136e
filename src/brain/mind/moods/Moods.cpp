/*
 * Works out a pet's mood from the brain's state, stores it on the pet and puts it into words.
 * `derived` is a chain of rules in which the first match wins, so the order of its checks is the
 * priority between moods. `refresh` writes that result to the pet and reports a change as an emote
 * event. `feeling` reads the stored mood instead of deriving it again, so its closing sentences
 * are as fresh as the last `refresh`. The box, grudges against the user and a running simmer get
 * their own sentences before the mood is looked at.
 */
#include "brain/mind/moods/Moods.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/time/DisplayLocale.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace kobble::brain::moods {

namespace {

// The trait multiplier stretches anger and shrinks happiness: at 2, anger lasts 1200 seconds and
// happiness 900.
constexpr double angryFor = 600;    // seconds, times the mood multiplier
constexpr double happyFor = 1800;   // seconds, divided by the mood multiplier
constexpr double lovedWithin = 60;  // seconds a petting counts toward love
constexpr int pettingsForLove = 3;
constexpr double happyTrust = 6;
constexpr double lowTrust = 3;
constexpr double contentTrust = 7;

bool hasTrait(const Pet& pet, std::string_view trait) {
    return std::ranges::find(pet.traits, trait) != pet.traits.end();
}

} // namespace

// Changes nothing and falls back to neutral, both for an unknown pet and when no rule matches.
// Moving a check changes which mood wins when several apply.
Mood derived(const Brain& brain, const core::Uuid& petID) {
    const Household& household = brain.household;
    const Pet* found = household.pet(petID);
    if (found == nullptr) return Mood::neutral;
    const Pet& pet = *found;
    if (pet.status.is<PetStatus::InBox>()) return Mood::sad;
    const core::Date at = brain.now();
    // A hot or cooling simmer settles the mood here and hides the rules below, so a pet keeping
    // apart stays neutral even with its crush beside it. In any other phase control falls through,
    // even if the simmer is still stored on the pet.
    if (pet.simmer) {
        const auto phase = pet.simmer->phase(at);
        const auto style = pet.simmer->style;
        if (phase == Simmer::Phase::hot)
            return style == Simmer::Style::cross ? Mood::angry : style == Simmer::Style::sulk ? Mood::sad : Mood::neutral;
        if (phase == Simmer::Phase::cooling) return style == Simmer::Style::apart ? Mood::neutral : Mood::sus;
    }
    const double m = brain.traits->multiplier(pet, &content::TraitDefinition::moodChange);
    if (pet.lastAngryAt && at.since(*pet.lastAngryAt) < angryFor * m) return Mood::angry;
    // The cold shoulder is an end time rather than a start time, and the trait multiplier does not
    // touch it.
    if (pet.coldShoulderUntil && *pet.coldShoulderUntil > at) return Mood::angry;
    // Counts pettings less than 60 seconds old; the third one inside that window tips the mood to
    // love.
    const auto recent = std::ranges::count_if(pet.counters.recentZida, [&](core::Date t) { return at.since(t) < lovedWithin; });
    if (recent >= pettingsForLove) return Mood::love;
    const auto& nearby = brain.context.nearby;
    const auto nearbyFound = nearby.find(petID);
    // A lasting empty set for pets without an entry in `nearby`, so `near` can be a reference in
    // both cases and no set is copied.
    static const std::set<core::Uuid> nobody;
    const std::set<core::Uuid>& near = nearbyFound == nearby.end() ? nobody : nearbyFound->second;
    if (std::ranges::any_of(near, [&](const core::Uuid& other) { return brain.hasCrush(petID, other); }))
        return Mood::love;
    // Comes before the sad check, so a pet with trust 6 or more and a recent kindness is happy
    // even if jealousy has fired.
    if (pet.trust >= happyTrust && pet.lastPositiveAt && at.since(*pet.lastPositiveAt) < happyFor / m)
        return Mood::happy;
    if (pet.trust < lowTrust || pet.counters.jealousFired) return Mood::sad;
    const bool strayVisiting = household.stray && household.stray->arrived && !household.stray->gone;
    if (strayVisiting && (hasTrait(pet, "sneaky") || hasTrait(pet, "judgy"))) return Mood::sus;
    // A sneaky pet is also wary of a foodie near it. Ids in `near` that the household does not
    // know are skipped.
    if (hasTrait(pet, "sneaky") && std::ranges::any_of(near, [&](const core::Uuid& other) {
            const Pet* neighbour = household.pet(other);
            return neighbour != nullptr && hasTrait(*neighbour, "foodie");
        }))
        return Mood::sus;
    return Mood::neutral;
}

// An unknown pet or an unchanged mood gives no events, and `moodSince` then keeps its old time, so
// it marks when the present mood began. Callers that need an emote regardless go through
// `simmers::changed`.
BrainEvents refresh(Brain& brain, const core::Uuid& petID) {
    const auto index = brain.household.index(petID);
    if (!index) return {};
    const Mood mood = derived(brain, petID);
    Pet& pet = brain.household.zida[*index];
    if (mood == pet.mood) return {};
    pet.mood = mood;
    pet.moodSince = brain.now();
    return {BrainEvent::emote(petID, mood)};
}

// The checks run from the most specific cause to the most general, and the first that applies
// gives the sentence. An unknown pet gives an empty string.
std::string feeling(const Brain& brain, const core::Uuid& petID) {
    const Household& household = brain.household;
    const Pet* found = household.pet(petID);
    if (found == nullptr) return "";
    const Pet& pet = *found;
    if (pet.status.is<PetStatus::InBox>()) return content::L("Living in the box. Hoping you'll notice.");
    const PetNames names = household.names();
    // Gives no name both for a missing id and for an id without a name, so each sentence below
    // needs a wording without one.
    const auto nameOf = [&](const std::optional<core::Uuid>& id) -> std::optional<std::string> {
        if (!id) return std::nullopt;
        const auto name = names.find(*id);
        return name == names.end() ? std::nullopt : std::optional{name->second};
    };

    const auto grudges = readings::userGrudges(household, petID);
    if (!grudges.empty()) {
        // `userGrudges` keeps the order of the household's memories, so the newest has to be
        // searched for. The pointer refers into `grudges`, which must outlive it; on equal times
        // the earlier entry stays.
        const Memory* latest = &grudges.front();
        for (const Memory& grudge : grudges)
            if (grudge.at > latest->at) latest = &grudge;
        // The other pet is the first actor that is not this one. Without such an actor, or without
        // a name for it, the text says "another pet".
        const auto other = std::ranges::find_if(latest->actors, [&](const core::Uuid& a) { return a != petID; });
        const DisplayLocale locale{DisplayLocale::current().id, brain.calendar()};
        const std::string weekday = Memory::renderParam(Memory::weekdayParam(latest->at), names, locale,
                                                        content::Translations::english());
        const auto otherName = nameOf(other == latest->actors.end() ? std::nullopt : std::optional{*other});
        return content::L("Annoyed with you since you took {other}'s side on {weekday}",
                          {{"other", otherName ? *otherName : content::L("another pet")},
                           {"weekday", weekday}});
    }

    const core::Date at = brain.now();
    if (pet.simmer && at < pet.simmer->until && pet.simmer->phase(at) != Simmer::Phase::over) {
        const Simmer& s = *pet.simmer;
        const auto name = nameOf(s.toward);
        // Tested before the phase, so keeping apart reads the same whether hot or cooling.
        if (s.style == Simmer::Style::apart) return content::L("Keeping to itself for a bit. Back soon.");
        // Also tested before the style: a cooling sulk gets the cooling sentence, and the sulking
        // one is left for the hot phase.
        if (s.phase(at) == Simmer::Phase::cooling)
            return name ? content::L("Cooling off. Still side-eyeing {name}.", {{"name", *name}})
                        : content::L("Cooling off. Not quite over it.");
        if (s.style == Simmer::Style::sulk) return content::L("Sulking. Would like some space.");
        return name ? content::L("Still cross with {name}.", {{"name", *name}})
                    : content::L("Still fuming about a fight.");
    }

    switch (pet.mood) {
    case Mood::happy:
        return content::L("Happy. You've been good to it lately.");
    case Mood::angry:
        return content::L("Still fuming about a fight.");
    case Mood::sad:
        return pet.counters.jealousFired ? content::L("Jealous. Someone else got all the pets today.")
                                         : content::L("A bit down. Trust is low.");
    case Mood::love: {
        // Love can come from pettings alone, so there may be no crush to name; the general
        // sentence covers that case.
        const auto crush = std::ranges::find_if(household.relationships, [&](const Relationship& r) {
            return r.from == petID && r.crush;
        });
        const auto name = crush == household.relationships.end() ? std::nullopt : nameOf(crush->to);
        return name ? content::L("Smitten with {name}.", {{"name", *name}}) : content::L("Feeling the love.");
    }
    case Mood::sus:
        return content::L("Suspicious of the new arrival.");
    case Mood::neutral:
        break;
    }
    // Neutral moods end up here and are split by trust: 7 or more reads as content, 6.9 as fine.
    return pet.trust >= contentTrust ? content::L("Content. Likes having you around.")
                                     : content::L("Fine. Keeping an eye on things.");
}

} // namespace kobble::brain::moods
