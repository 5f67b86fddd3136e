/*
 * Lists what the simulation can report and joins it in one type, BrainEvent. Operations on the
 * brain change the household first-hand and return a vector of these events, whose order is the
 * order of what happened. Each case is a plain struct with a tag, an equality and a field list for
 * the codec; most name pets by id, while some carry a whole record. The cases of other concerns
 * are spliced into the same list. A struct declared here can travel as an event only once it is in
 * that list.
 */
#pragma once

#include "brain/belongings/BelongingsEvents.hpp"
#include "brain/group/GroupEvents.hpp"
#include "brain/household/Memory.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/life/fights/ActiveFight.hpp"
#include "brain/mind/CaseList.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/StageEffect.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "brain/pets/LearnedTrait.hpp"
#include "brain/pets/Mood.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "brain/travel/TravelEvents.hpp"
#include "core/Outlined.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// The cases of BrainEvent: what the simulation decided. Records in events are copies as they
// stood when the event was made.
namespace event {

// Asks for a line without containing its wording: the key selects it and the parameters fill it
// in.
struct Speak {
    static constexpr std::string_view tag = "speak";
    core::Uuid pet;
    brain::LineRequest line;
    bool operator==(const Speak&) const = default;
    template <class Self = Speak>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("line", &Self::line));
    }
};

// Shows a mood for a moment; not the stored mood.
struct Emote {
    static constexpr std::string_view tag = "emote";
    core::Uuid pet;
    // Written with brain:: like the other record types here, since some structs in this namespace
    // share their record's name.
    brain::Mood mood;
    bool operator==(const Emote&) const = default;
    template <class Self = Emote>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("mood", &Self::mood));
    }
};

// Belongs to one pet; an effect on two pets takes two events.
struct Effect {
    static constexpr std::string_view tag = "effect";
    core::Uuid pet;
    brain::StageEffect effect;
    bool operator==(const Effect&) const = default;
    template <class Self = Effect>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("effect", &Self::effect));
    }
};

// Carries the value before and after, so the direction can be read without the household: from 50
// to 48 is a loss of 2. The old value comes first, the reverse of ChaosChanged.
struct TrustChanged {
    static constexpr std::string_view tag = "trustChanged";
    core::Uuid pet;
    double from = 0;
    double to = 0;
    // Compares the doubles exactly, so values that differ only by rounding make the events
    // unequal.
    bool operator==(const TrustChanged&) const = default;
    template <class Self = TrustChanged>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("from", &Self::from),
                            core::field("to", &Self::to));
    }
};

// Carries the whole memory, so a reader need not look it up, and a later change to the stored one
// does not show here.
struct MemoryAdded {
    static constexpr std::string_view tag = "memoryAdded";
    brain::Memory memory;
    bool operator==(const MemoryAdded&) const = default;
    template <class Self = MemoryAdded>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::memory)); }
};

// Carries the full instance, while SurpriseResolved has only an id. A reader that needs the
// details at the end has to keep them from here.
struct Surprise {
    static constexpr std::string_view tag = "surprise";
    brain::SurpriseInstance instance;
    bool operator==(const Surprise&) const = default;
    template <class Self = Surprise>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::instance)); }
};

struct SurpriseResolved {
    static constexpr std::string_view tag = "surpriseResolved";
    core::Uuid surprise;
    // Empty when no choice is reported. An empty optional and an empty string are not equal.
    std::optional<std::string> choice;
    bool operator==(const SurpriseResolved&) const = default;
    template <class Self = SurpriseResolved>
    static constexpr auto fields() {
        return core::fields(core::field("surprise", &Self::surprise),
                            core::field("choice", &Self::choice));
    }
};

// Carries the fight as it stood at the start; FightEnded refers to a fight by id alone.
struct FightStarted {
    static constexpr std::string_view tag = "fightStarted";
    brain::ActiveFight fight;
    bool operator==(const FightStarted&) const = default;
    template <class Self = FightStarted>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::fight)); }
};

struct FightEnded {
    static constexpr std::string_view tag = "fightEnded";
    core::Uuid fight;
    // Plain text and not an enum, so the compiler does not catch a misspelled outcome.
    std::string outcome;
    // Empty when the event names no winner; check it before use.
    std::optional<core::Uuid> winner;
    bool operator==(const FightEnded&) const = default;
    template <class Self = FightEnded>
    static constexpr auto fields() {
        return core::fields(core::field("fight", &Self::fight),
                            core::field("outcome", &Self::outcome),
                            core::field("winner", &Self::winner));
    }
};

// Both members are ids of the same type, so swapping them in a braced list still compiles and
// reverses the meaning. The event does not say who took the side.
struct SideTaken {
    static constexpr std::string_view tag = "sideTaken";
    core::Uuid with;
    core::Uuid against;
    bool operator==(const SideTaken&) const = default;
    template <class Self = SideTaken>
    static constexpr auto fields() {
        return core::fields(core::field("with", &Self::with),
                            core::field("against", &Self::against));
    }
};

struct MemoryMoment {
    static constexpr std::string_view tag = "memoryMoment";
    // The brain:: is needed: without it the name would mean this struct itself, which cannot
    // contain itself.
    brain::MemoryMoment moment;
    bool operator==(const MemoryMoment&) const = default;
    template <class Self = MemoryMoment>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::moment)); }
};

struct MovedOut {
    static constexpr std::string_view tag = "movedOut";
    core::Uuid pet;
    // A point in time, not a pet day number like the one in DayTick.
    core::Date since;
    bool operator==(const MovedOut&) const = default;
    template <class Self = MovedOut>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("since", &Self::since));
    }
};

struct CameHome {
    static constexpr std::string_view tag = "cameHome";
    core::Uuid pet;
    bool operator==(const CameHome&) const = default;
    template <class Self = CameHome>
    static constexpr auto fields() { return core::fields(core::field("pet", &Self::pet)); }
};

// Names the pet and the trait together, so a pet that learns two traits needs two events.
struct Learned {
    static constexpr std::string_view tag = "learned";
    core::Uuid pet;
    brain::LearnedTrait trait;
    bool operator==(const Learned&) const = default;
    template <class Self = Learned>
    static constexpr auto fields() {
        // This field is named by its position, counted from 0, while the pet before it has a real
        // name. Keep the mix: the codec works from these names, so a tidier one would change the
        // encoded form.
        return core::fields(core::field("pet", &Self::pet),
                            core::field("_1", &Self::trait));
    }
};

// Goes one way, from the pet that has the crush to the one it is on. A mutual crush takes two
// events with the ids exchanged.
struct CrushStarted {
    static constexpr std::string_view tag = "crushStarted";
    core::Uuid from;
    core::Uuid to;
    bool operator==(const CrushStarted&) const = default;
    template <class Self = CrushStarted>
    static constexpr auto fields() {
        return core::fields(core::field("from", &Self::from),
                            core::field("to", &Self::to));
    }
};

// Ends one direction only; a crush the other way is not covered by it.
struct CrushEnded {
    static constexpr std::string_view tag = "crushEnded";
    core::Uuid from;
    core::Uuid to;
    bool operator==(const CrushEnded&) const = default;
    template <class Self = CrushEnded>
    static constexpr auto fields() {
        return core::fields(core::field("from", &Self::from),
                            core::field("to", &Self::to));
    }
};

// addPet puts this first in its list, ahead of the memory of moving in and the belongings, so a
// reader learns of the pet before anything that refers to it.
struct PetJoined {
    static constexpr std::string_view tag = "petJoined";
    core::Uuid pet;
    bool operator==(const PetJoined&) const = default;
    template <class Self = PetJoined>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// Something the desktop shows of the pet changed; re-read it.
struct PetStatusChanged {
    static constexpr std::string_view tag = "petStatusChanged";
    core::Uuid pet;
    bool operator==(const PetStatusChanged&) const = default;
    template <class Self = PetStatusChanged>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// Carries the day's number, so a reader does not have to ask the household, whose day may have
// moved on by then.
struct DayTick {
    static constexpr std::string_view tag = "dayTick";
    int day = 0;
    bool operator==(const DayTick&) const = default;
    template <class Self = DayTick>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::day)); }
};

// Names no pets, so two of these events are always equal.
struct GroupHang {
    static constexpr std::string_view tag = "groupHang";
    bool operator==(const GroupHang&) const = default;
    template <class Self = GroupHang>
    static constexpr auto fields() { return core::fields(); }
};

// Has the same shape as CameHome but is a case of its own, so handling one does not handle the
// other.
struct WelcomeHomeParty {
    static constexpr std::string_view tag = "welcomeHomeParty";
    core::Uuid pet;
    bool operator==(const WelcomeHomeParty&) const = default;
    template <class Self = WelcomeHomeParty>
    static constexpr auto fields() { return core::fields(core::field("pet", &Self::pet)); }
};

// The new stage comes first.
struct ChaosChanged {
    static constexpr std::string_view tag = "chaosChanged";
    // For a rise from 2 to 3 this is 3 and from is 2. A braced list must therefore give the new
    // level first.
    int level = 0;
    int from = 0;
    bool operator==(const ChaosChanged&) const = default;
    template <class Self = ChaosChanged>
    static constexpr auto fields() {
        return core::fields(core::field("level", &Self::level),
                            core::field("from", &Self::from));
    }
};

} // namespace event

// One thing that happened in the household, for the stage, the dialogue and the views. A concern
// lists its cases in its own folder and joins here with one line; cases of no concern of their own
// yet are listed in place. The case order is part of the hash: do not reorder.
struct BrainEvent : TaggedOver<
    CaseList<event::Speak,
             event::Emote,
             event::Effect,
             event::TrustChanged,
             event::MemoryAdded,
             event::Surprise,
             event::SurpriseResolved,
             event::FightStarted,
             event::FightEnded,
             event::SideTaken,
             event::MemoryMoment,
             event::MovedOut,
             event::CameHome,
             event::Learned,
             event::CrushStarted,
             event::CrushEnded,
             event::PetJoined,
             event::PetStatusChanged,
             event::DayTick,
             event::GroupHang,
             event::WelcomeHomeParty>,
    phones::RumorEvents,
    group::Events,
    belongings::Events,
    justice::Events,
    phones::Events,
    CaseList<event::ChaosChanged>,
    travel::Events> {
    using Tagged::Tagged;
    // Pairs with KOBBLE_OUTLINED_VARIANT_DEFINE in BrainEvent.cpp; the two belong together, so
    // change or remove both.
    KOBBLE_OUTLINED_VARIANT(BrainEvent);

    // The events most operations make.
    static BrainEvent speak(const core::Uuid& pet, std::string key, std::map<std::string, std::string> params = {});
    // Only makes the event; the mood stored with the pet is not touched.
    static BrainEvent emote(const core::Uuid& pet, Mood mood);
    static BrainEvent effect(const core::Uuid& pet, StageEffect effect);
    // Takes the memory by value and moves it on. A caller that is done with its own copy can pass
    // it with std::move and save a copy. The event does not store the memory in the household.
    static BrainEvent memoryAdded(Memory memory);
    // Says only which pet changed, not what changed.
    static BrainEvent petStatusChanged(const core::Uuid& pet);
};

using BrainEvents = std::vector<BrainEvent>;

} // namespace kobble::brain

// Has its counterpart, KOBBLE_CODEC_DEFINE, at the top of BrainEvent.cpp, as this type's codec is
// declared here and defined there.
KOBBLE_CODEC(kobble::brain::BrainEvent);
