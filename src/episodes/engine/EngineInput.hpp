#pragma once

#include "brain/mind/BrainInput.hpp"
#include "core/Outlined.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::episodes {

// The cases of EngineInput: what the user or the stage asks of the household engine.
namespace input {

// Anything meant for the brain itself: clicks, stage actions, choices, presence changes.
struct Brain {
    static constexpr std::string_view tag = "brain";
    brain::BrainInput input;
    bool operator==(const Brain&) const = default;
    template <class Self = Brain>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::input)); }
};

struct FeedStray {
    static constexpr std::string_view tag = "feedStray";
    bool operator==(const FeedStray&) const = default;
    template <class Self = FeedStray>
    static constexpr auto fields() { return core::fields(); }
};

struct ShooStray {
    static constexpr std::string_view tag = "shooStray";
    bool operator==(const ShooStray&) const = default;
    template <class Self = ShooStray>
    static constexpr auto fields() { return core::fields(); }
};

struct AcceptStray {
    static constexpr std::string_view tag = "acceptStray";
    bool operator==(const AcceptStray&) const = default;
    template <class Self = AcceptStray>
    static constexpr auto fields() { return core::fields(); }
};

struct ClaimCheckIn {
    static constexpr std::string_view tag = "claimCheckIn";
    bool operator==(const ClaimCheckIn&) const = default;
    template <class Self = ClaimCheckIn>
    static constexpr auto fields() { return core::fields(); }
};

// The day's extra claim: a missed item of the running event (with its day index) or an item of
// the lost and found (without).
struct ClaimExtra {
    static constexpr std::string_view tag = "claimExtra";
    std::string item;
    std::optional<std::int64_t> eventIndex;
    bool operator==(const ClaimExtra&) const = default;
    template <class Self = ClaimExtra>
    static constexpr auto fields() {
        return core::fields(core::field("item", &Self::item), core::field("eventIndex", &Self::eventIndex));
    }
};

struct PickFinaleWinner {
    static constexpr std::string_view tag = "pickFinaleWinner";
    core::Uuid pet;
    bool operator==(const PickFinaleWinner&) const = default;
    template <class Self = PickFinaleWinner>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct RemindShowNight {
    static constexpr std::string_view tag = "remindShowNight";
    bool on = false;
    bool operator==(const RemindShowNight&) const = default;
    template <class Self = RemindShowNight>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::on)); }
};

} // namespace input

// One thing the user or the stage asks of the household engine. The case order is part of the
// hash; do not reorder.
struct EngineInput : core::Tagged<
    input::Brain,
    input::FeedStray,
    input::ShooStray,
    input::AcceptStray,
    input::ClaimCheckIn,
    input::ClaimExtra,
    input::PickFinaleWinner,
    input::RemindShowNight> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(EngineInput);
};

} // namespace kobble::episodes

KOBBLE_CODEC(kobble::episodes::EngineInput);
