#pragma once

#include "brain/belongings/BelongingsInputs.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/group/GroupInputs.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "brain/justice/JusticeInputs.hpp"
#include "brain/mind/Answers.hpp"
#include "brain/mind/CaseList.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/PetIdMap.hpp"
#include "brain/opps/OppsInputs.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "core/Outlined.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// The cases of BrainInput: what the user or the desktop stage did. Unlabelled payloads are
// positional ("_0", "_1") in the JSON form; labelled ones use their labels.
namespace input {

// The user petted the pet.
struct Pet {
    static constexpr std::string_view tag = "pet";
    core::Uuid pet;
    bool operator==(const Pet&) const = default;
    template <class Self = Pet>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// The user gave the pet a treat.
struct Treat {
    static constexpr std::string_view tag = "treat";
    core::Uuid pet;
    bool operator==(const Treat&) const = default;
    template <class Self = Treat>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct PickUp {
    static constexpr std::string_view tag = "pickUp";
    core::Uuid pet;
    bool operator==(const PickUp&) const = default;
    template <class Self = PickUp>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// The user let go of a carried pet with a fling.
struct Thrown {
    static constexpr std::string_view tag = "thrown";
    core::Uuid pet;
    bool operator==(const Thrown&) const = default;
    template <class Self = Thrown>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// The user dragged a pet off their work during "sitsOnWork".
struct DragOffWork {
    static constexpr std::string_view tag = "dragOffWork";
    core::Uuid pet;
    bool operator==(const DragOffWork&) const = default;
    template <class Self = DragOffWork>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct SurpriseChoice {
    static constexpr std::string_view tag = "surpriseChoice";
    core::Uuid surprise;
    std::string choice;
    bool operator==(const SurpriseChoice&) const = default;
    template <class Self = SurpriseChoice>
    static constexpr auto fields() {
        return core::fields(core::field("surprise", &Self::surprise),
                            core::field("choice", &Self::choice));
    }
};

// The stage finished playing the surprise.
struct SurpriseEnded {
    static constexpr std::string_view tag = "surpriseEnded";
    core::Uuid surprise;
    bool operator==(const SurpriseEnded&) const = default;
    template <class Self = SurpriseEnded>
    static constexpr auto fields() { return core::fields(core::field("surprise", &Self::surprise)); }
};

// A peacemaker pet stepped into the running fight.
struct FightIntervened {
    static constexpr std::string_view tag = "fightIntervened";
    core::Uuid fight;
    bool operator==(const FightIntervened&) const = default;
    template <class Self = FightIntervened>
    static constexpr auto fields() { return core::fields(core::field("fight", &Self::fight)); }
};

struct MemoryMomentChoice {
    static constexpr std::string_view tag = "memoryMomentChoice";
    brain::MemoryMoment moment;
    brain::MemoryMomentChoice choice;
    bool operator==(const MemoryMomentChoice&) const = default;
    template <class Self = MemoryMomentChoice>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::moment),
                            core::field("_1", &Self::choice));
    }
};

struct MakeItUp {
    static constexpr std::string_view tag = "makeItUp";
    core::Uuid memory;
    bool operator==(const MakeItUp&) const = default;
    template <class Self = MakeItUp>
    static constexpr auto fields() { return core::fields(core::field("memory", &Self::memory)); }
};

struct MakePeace {
    static constexpr std::string_view tag = "makePeace";
    core::Uuid a;
    core::Uuid b;
    bool operator==(const MakePeace&) const = default;
    template <class Self = MakePeace>
    static constexpr auto fields() { return core::fields(core::field("a", &Self::a), core::field("b", &Self::b)); }
};

struct GroupHang {
    static constexpr std::string_view tag = "groupHang";
    bool operator==(const GroupHang&) const = default;
    template <class Self = GroupHang>
    static constexpr auto fields() { return core::fields(); }
};

struct TreatsForAll {
    static constexpr std::string_view tag = "treatsForAll";
    bool operator==(const TreatsForAll&) const = default;
    template <class Self = TreatsForAll>
    static constexpr auto fields() { return core::fields(); }
};

struct Brb {
    static constexpr std::string_view tag = "brb";
    bool operator==(const Brb&) const = default;
    template <class Self = Brb>
    static constexpr auto fields() { return core::fields(); }
};

struct Talk {
    static constexpr std::string_view tag = "talk";
    brain::TalkAnswer answer;
    bool operator==(const Talk&) const = default;
    template <class Self = Talk>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::answer)); }
};

struct WinBack {
    static constexpr std::string_view tag = "winBack";
    core::Uuid pet;
    brain::WinBackStep step;
    bool operator==(const WinBack&) const = default;
    template <class Self = WinBack>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("step", &Self::step));
    }
};

struct BoxTreat {
    static constexpr std::string_view tag = "boxTreat";
    core::Uuid pet;
    bool operator==(const BoxTreat&) const = default;
    template <class Self = BoxTreat>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct Rename {
    static constexpr std::string_view tag = "rename";
    core::Uuid pet;
    std::string name;
    bool operator==(const Rename&) const = default;
    template <class Self = Rename>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::pet),
                            core::field("_1", &Self::name));
    }
};

struct BringOut {
    static constexpr std::string_view tag = "bringOut";
    core::Uuid pet;
    bool operator==(const BringOut&) const = default;
    template <class Self = BringOut>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct SendHome {
    static constexpr std::string_view tag = "sendHome";
    core::Uuid pet;
    bool operator==(const SendHome&) const = default;
    template <class Self = SendHome>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct SetChaos {
    static constexpr std::string_view tag = "setChaos";
    brain::ChaosLevel level;
    bool operator==(const SetChaos&) const = default;
    template <class Self = SetChaos>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::level)); }
};

struct CareAnswered {
    static constexpr std::string_view tag = "careAnswered";
    core::Uuid pet;
    bool good = false;
    bool operator==(const CareAnswered&) const = default;
    template <class Self = CareAnswered>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("good", &Self::good));
    }
};

// The user chose the comfort pet, or none.
struct SetComfortPet {
    static constexpr std::string_view tag = "setComfortPet";
    std::optional<core::Uuid> pet;
    bool operator==(const SetComfortPet&) const = default;
    template <class Self = SetComfortPet>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

// The comfort pet began a visit to this pet.
struct ComfortVisit {
    static constexpr std::string_view tag = "comfortVisit";
    core::Uuid pet;
    bool operator==(const ComfortVisit&) const = default;
    template <class Self = ComfortVisit>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct SetComfortDrama {
    static constexpr std::string_view tag = "setComfortDrama";
    brain::ComfortDrama drama;
    bool operator==(const SetComfortDrama&) const = default;
    template <class Self = SetComfortDrama>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::drama)); }
};

} // namespace input

// One thing the user or the stage did that the household simulation must hear about. A concern
// lists its cases in its own folder and joins here with one line; cases of no concern of their own
// yet are listed in place. The case order is part of the hash: do not reorder.
struct BrainInput : TaggedOver<
    CaseList<input::Pet,
             input::Treat,
             input::PickUp,
             input::Thrown,
             input::DragOffWork,
             input::SurpriseChoice,
             input::SurpriseEnded,
             input::FightIntervened,
             input::MemoryMomentChoice,
             input::MakeItUp,
             input::MakePeace,
             input::GroupHang,
             input::TreatsForAll,
             input::Brb,
             input::Talk,
             input::WinBack,
             input::BoxTreat,
             input::Rename,
             input::BringOut,
             input::SendHome,
             input::SetChaos,
             input::CareAnswered>,
    belongings::WardrobeInputs,
    CaseList<input::SetComfortPet,
             input::ComfortVisit,
             input::SetComfortDrama>,
    group::Inputs,
    belongings::KitInputs,
    opps::Inputs,
    belongings::OccasionInputs,
    group::ShowInputs,
    belongings::LoanInputs,
    justice::Inputs,
    opps::BystanderInputs,
    travel::Inputs> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(BrainInput);

    // The pet the input is about; `handle` drops the input while that pet visits a friend.
    std::optional<core::Uuid> petTarget() const;
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::BrainInput);
