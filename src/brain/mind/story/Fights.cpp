/*
 * Keeps the household's one fight from its start to one of three endings: the user's choice, a
 * drawn winner, or a bystander stepping in. start stores the fight along with the bystander drawn
 * for it, if any. resolve and peacemakerIntervened both check the stored fight's id and clear it
 * before anything else, so whichever comes first ends it and the other does nothing. Each ending
 * records lastFight, leaves both fighters simmering and reports through events.
 */
#include "brain/mind/story/Fights.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/story/StoryEffects.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kobble::brain::fights {

namespace {

// Rolled once for the first ready bystander, not once for each of them.
constexpr double interveneOdds = 0.4;

// Minutes each fighter simmers after the user broke the fight up this way.
double breakUpMinutes(std::string_view choice) {
    // Spraying leaves the longest anger and a treat the shortest; other choices get 45, the same
    // as the winner of a fight nobody broke up.
    if (choice == core::enumId(FightChoice::spray)) return 90;
    if (choice == core::enumId(FightChoice::treat)) return 20;
    return 45;
}

} // namespace

// Stepping in is only drawn here. The fight goes on until peacemakerIntervened or resolve is
// called.
BrainEvents start(Brain& brain, const core::Uuid& id, const core::Uuid& a, const core::Uuid& b) {
    Household& household = brain.household;
    const TraitBook& traits = *brain.traits;
    const core::Date at = brain.now();
    ActiveFight fight{id, a, b, at, std::nullopt};
    // These are separate Pet values used for reading traits; changes to the fighters go through
    // findPet instead.
    const std::vector<Pet> bystanders = [&] {
        std::vector<Pet> out;
        for (Pet& pet : justice::freeOutZida(brain))
            if (pet.id != a && pet.id != b) out.push_back(std::move(pet));
        return out;
    }();
    // An intervene multiplier below 1 marks a pet that tends to step in. The first such pet in the
    // list is taken.
    const auto ready = std::ranges::find_if(bystanders, [&](const Pet& pet) {
        return traits.multiplier(pet, &content::TraitDefinition::intervene) < 1;
    });
    // The left side guards the roll, so nothing is drawn when no bystander is ready. A draw of
    // 0.39 sends the pet in, 0.4 does not.
    if (ready != bystanders.end() && brain.roll("fight", [](core::PCG32& g) { return g.unit(); }) < interveneOdds)
        fight.intervener = ready->id;
    // Stored once the intervener is settled, so the household and the event below carry the same
    // fight.
    household.fight = fight;

    BrainEvents events{event::FightStarted{fight}};
    for (const Pet& pet : bystanders)
        if (traits.flag(pet, &content::TraitDefinition::hidesInFights))
            events.push_back(BrainEvent::emote(pet.id, Mood::sad));
    for (const core::Uuid& fighter : {a, b}) {
        if (Pet* pet = brain.findPet(fighter)) pet->lastAngryAt = at;
        events.push_back(BrainEvent::emote(fighter, Mood::angry));
    }
    return events;
}

BrainEvents resolve(Brain& brain, const SurpriseInstance& surprise, const std::optional<std::string>& choice) {
    Household& household = brain.household;
    // Covers a fight that has already ended and a surprise that is not the current fight.
    if (!household.fight || household.fight->id != surprise.id) return {};
    // Copied because the reset on the next line clears the stored fight, and its fighters are
    // needed to the end.
    const ActiveFight fight = *household.fight;
    household.fight.reset();
    const core::Date at = brain.now();
    // The last value tells whether a bystander ended the fight: false here, true in
    // peacemakerIntervened.
    household.lastFight = EndedFight{fight.a, fight.b, at, false};
    const content::SurpriseDefinition* definition = brain.content->surprises.surprise("fight");

    // Stays null without a choice, and also for a choice the definition does not list; both lead
    // to the drawn winner.
    const content::SurpriseChoice* picked = nullptr;
    if (choice && definition != nullptr && definition->choices) {
        const auto found = std::ranges::find_if(*definition->choices,
                                                [&](const content::SurpriseChoice& c) { return c.id == *choice; });
        if (found != definition->choices->end()) picked = &*found;
    }

    BrainEvents events;
    if (picked != nullptr) {
        // The final false has affinity changes applied directly through changeAffinity and not as
        // grievances.
        Brain::append(events, story::apply(brain, picked->effects, surprise.roles, surprise.params, false));
        brain.logInteraction(InteractionRecord::Kind::fightEnd, *choice);
        if (*choice == core::enumId(FightChoice::spray)) {
            // A spray is logged twice, as the end of the fight above and as a spray of its own.
            // Both fighters also take it as an affront.
            brain.logInteraction(InteractionRecord::Kind::spray, std::nullopt);
            for (const core::Uuid& fighter : {fight.a, fight.b})
                if (Pet* pet = brain.findPet(fighter)) pet->affronts.push_back(Affront{AffrontKind::sprayed, at});
        }
        if (picked->line) events.push_back(BrainEvent::speak(fight.a, *picked->line));
        const double minutes = breakUpMinutes(*choice);
        Brain::append(events, simmers::fume(brain, fight.a, Simmer::Style::cross, fight.b, minutes, false));
        Brain::append(events, simmers::fume(brain, fight.b, Simmer::Style::cross, fight.a, minutes, false));
        events.push_back(event::FightEnded{fight.id, *choice, std::nullopt});
    } else {
        // A fighter no longer in the household weighs 1, so the draw still works.
        const auto weight = [&](const core::Uuid& id) {
            const Pet* pet = household.pet(id);
            return pet == nullptr ? 1.0 : brain.traits->multiplier(*pet, &content::TraitDefinition::finaleTrust);
        };
        const double wA = weight(fight.a);
        const double wB = weight(fight.b);
        const double x = brain.roll("fight", [](core::PCG32& g) { return g.unit(); });
        // The chance follows the weights: with 2 against 1, a wins for draws below about 0.67.
        // With equal weights, a draw of exactly 0.5 goes to b.
        const bool aWins = wA / (wA + wB) > x;
        const core::Uuid winner = aWins ? fight.a : fight.b;
        const core::Uuid loser = aWins ? fight.b : fight.a;
        // The roles are extended in a copy, so the definition's effects can name the winner and
        // the loser.
        Brain::Roles roles = surprise.roles;
        roles["winner"] = winner;
        roles["loser"] = loser;
        if (definition != nullptr && definition->effects)
            Brain::append(events, story::apply(brain, *definition->effects, roles, surprise.params, false));
        brain.logInteraction(InteractionRecord::Kind::fightEnd, "none");
        events.push_back(BrainEvent::speak(winner, "fight.gloat"));
        events.push_back(BrainEvent::speak(loser, "fight.lose"));
        // The loser takes it harder, sulking for 120 minutes while the winner is cross for 45.
        Brain::append(events, simmers::fume(brain, winner, Simmer::Style::cross, loser, 45, false));
        Brain::append(events, simmers::fume(brain, loser, Simmer::Style::sulk, winner, 120, true));
        events.push_back(event::FightEnded{fight.id, "none", winner});
    }
    events.push_back(event::SurpriseResolved{surprise.id, choice});
    // Moods are refreshed last, once the effects and simmers of either ending are in place.
    Brain::append(events, moods::refresh(brain, fight.a));
    Brain::append(events, moods::refresh(brain, fight.b));
    return events;
}

// Returns no events unless this very fight is still on and a bystander was drawn for it.
BrainEvents peacemakerIntervened(Brain& brain, const core::Uuid& fightID) {
    Household& household = brain.household;
    if (!household.fight || household.fight->id != fightID || !household.fight->intervener) return {};
    const ActiveFight fight = *household.fight;
    const core::Uuid peacemaker = *fight.intervener;
    // This ending does not pass through chooseInSurprise or endSurprise, which would remove the
    // entry, so it is erased here.
    brain.activeSurprises.erase(fightID);
    household.fight.reset();
    household.lastFight = EndedFight{fight.a, fight.b, brain.now(), true};

    // Read before the affinity changes, so the moment below can show what the peacemaking did to
    // a's label for b.
    const RelationshipLabel before = brain.label(fight.a, fight.b);
    BrainEvents events = brain.changeAffinity(fight.a, fight.b, 10);
    Brain::append(events, brain.changeAffinity(fight.b, fight.a, 10));
    // The fighters warm to the peacemaker, but its own feelings for them are not changed here.
    Brain::append(events, brain.changeAffinity(fight.a, peacemaker, 5));
    Brain::append(events, brain.changeAffinity(fight.b, peacemaker, 5));
    const RelationshipLabel after = brain.label(fight.a, fight.b);
    brain.logInteraction(InteractionRecord::Kind::fightEnd, "peacemaker");
    brain.rememberInto(events, peacemaker, MemoryKind::peacemaker, {peacemaker, fight.a, fight.b},
                       "Broke up a fight between {a} and {b}.",
                       {{"a", Memory::petParam(fight.a)}, {"b", Memory::petParam(fight.b)}}, 0.4);
    events.push_back(BrainEvent::speak(peacemaker, "peacemaker"));
    // Both simmer for 20 minutes, as short as after a treat.
    Brain::append(events, simmers::fume(brain, fight.a, Simmer::Style::cross, fight.b, 20, false));
    Brain::append(events, simmers::fume(brain, fight.b, Simmer::Style::cross, fight.a, 20, false));
    events.push_back(event::MemoryMoment{MemoryMoment{moment::Peacemaker{peacemaker, fight.a, fight.b, before, after}}});
    events.push_back(event::FightEnded{fightID, "peacemaker", std::nullopt});
    events.push_back(event::SurpriseResolved{fightID, std::string("peacemaker")});
    return events;
}

} // namespace kobble::brain::fights
