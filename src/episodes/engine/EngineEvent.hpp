#pragma once

#include "brain/mind/BrainEvent.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "core/Outlined.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "episodes/checkin/ClaimResult.hpp"
#include "episodes/record/Episode.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::episodes {

// The cases of EngineEvent: what an engine operation reports, in the order it happened.
namespace event {

// Something the brain decided, passed on unchanged.
struct Brain {
    static constexpr std::string_view tag = "brain";
    brain::BrainEvent event;
    bool operator==(const Brain&) const = default;
    template <class Self = Brain>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::event)); }
};

// A new episode to show.
struct Episode {
    static constexpr std::string_view tag = "episode";
    episodes::Episode episode;
    bool operator==(const Episode&) const = default;
    template <class Self = Episode>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::episode)); }
};

struct StrayArrived {
    static constexpr std::string_view tag = "strayArrived";
    content::StrayDefinition stray;
    bool operator==(const StrayArrived&) const = default;
    template <class Self = StrayArrived>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::stray)); }
};

// The stray was fed; `feeds` is the new count.
struct StrayFed {
    static constexpr std::string_view tag = "strayFed";
    content::StrayDefinition stray;
    std::int64_t feeds = 0;
    bool operator==(const StrayFed&) const = default;
    template <class Self = StrayFed>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::stray), core::field("feeds", &Self::feeds));
    }
};

struct StrayAsksToMoveIn {
    static constexpr std::string_view tag = "strayAsksToMoveIn";
    content::StrayDefinition stray;
    bool operator==(const StrayAsksToMoveIn&) const = default;
    template <class Self = StrayAsksToMoveIn>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::stray)); }
};

// The stray moved in as the pet `pet`.
struct StrayJoined {
    static constexpr std::string_view tag = "strayJoined";
    content::StrayDefinition stray;
    core::Uuid pet;
    bool operator==(const StrayJoined&) const = default;
    template <class Self = StrayJoined>
    static constexpr auto fields() {
        return core::fields(core::field("_0", &Self::stray), core::field("_1", &Self::pet));
    }
};

// Accepted, but the household is full.
struct StrayNoRoom {
    static constexpr std::string_view tag = "strayNoRoom";
    content::StrayDefinition stray;
    bool operator==(const StrayNoRoom&) const = default;
    template <class Self = StrayNoRoom>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::stray)); }
};

// The stray left on its own or was shooed.
struct StrayLeft {
    static constexpr std::string_view tag = "strayLeft";
    content::StrayDefinition stray;
    bool operator==(const StrayLeft&) const = default;
    template <class Self = StrayLeft>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::stray)); }
};

// What a check-in claim gave.
struct CheckIn {
    static constexpr std::string_view tag = "checkIn";
    ClaimResult result;
    bool operator==(const CheckIn&) const = default;
    template <class Self = CheckIn>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::result)); }
};

// The finalists of an event's finale were drawn.
struct FinaleReady {
    static constexpr std::string_view tag = "finaleReady";
    std::string eventID;
    std::vector<core::Uuid> finalists;
    bool operator==(const FinaleReady&) const = default;
    template <class Self = FinaleReady>
    static constexpr auto fields() {
        return core::fields(core::field("eventID", &Self::eventID), core::field("finalists", &Self::finalists));
    }
};

// The user's finale pick was recorded.
struct FinalePicked {
    static constexpr std::string_view tag = "finalePicked";
    std::string eventID;
    core::Uuid winner;
    bool operator==(const FinalePicked&) const = default;
    template <class Self = FinalePicked>
    static constexpr auto fields() {
        return core::fields(core::field("eventID", &Self::eventID), core::field("winner", &Self::winner));
    }
};

// A household event began today.
struct EventStarted {
    static constexpr std::string_view tag = "eventStarted";
    std::string eventID;
    bool operator==(const EventStarted&) const = default;
    template <class Self = EventStarted>
    static constexpr auto fields() { return core::fields(core::field("eventID", &Self::eventID)); }
};

} // namespace event

// One thing an engine operation caused. The case order is part of the hash; do not reorder.
struct EngineEvent : core::Tagged<
    event::Brain,
    event::Episode,
    event::StrayArrived,
    event::StrayFed,
    event::StrayAsksToMoveIn,
    event::StrayJoined,
    event::StrayNoRoom,
    event::StrayLeft,
    event::CheckIn,
    event::FinaleReady,
    event::FinalePicked,
    event::EventStarted> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(EngineEvent);
};

using EngineEvents = std::vector<EngineEvent>;

// Appends brain events as engine events, in the order the brain made them.
void appendBrainEvents(EngineEvents& events, const brain::BrainEvents& brainEvents);

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::EngineEvent);
