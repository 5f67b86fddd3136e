/*
 * Defines the closed set of actions a plan can name, each as a small struct, and joins them in one
 * tagged value. An action is only a description: it holds no behaviour and no progress, and just
 * two of them carry data, the id of the pet they are aimed at. Each struct supplies a tag, an
 * equality and a field list, which is what the shared variant and codec code work from. A new
 * action needs its struct here and its place in the list of BehaviorAction.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"
#include "core/Uuid.hpp"

#include <string_view>

namespace kobble::brain {

// The desktop actions the behaviour planner chooses from; `visit` walks over to a pet and
// `instinctChase` chases one.
namespace action {

// Has no data, so two Wander values are equal and the field list is empty. The same holds for the
// other actions without members.
struct Wander {
    static constexpr std::string_view tag = "wander";
    bool operator==(const Wander&) const = default;
    // The Self parameter makes this a template, so its body is instantiated only where the fields
    // are asked for.
    template <class Self = Wander>
    static constexpr auto fields() { return core::fields(); }
};

// Holds an id and not a pointer, so look the pet up when acting: it may have left the household
// since the choice.
struct Visit {
    static constexpr std::string_view tag = "visit";
    core::Uuid pet;
    bool operator==(const Visit&) const = default;
    template <class Self = Visit>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::pet)); }
};

struct Nap {
    static constexpr std::string_view tag = "nap";
    bool operator==(const Nap&) const = default;
    template <class Self = Nap>
    static constexpr auto fields() { return core::fields(); }
};

struct Sit {
    static constexpr std::string_view tag = "sit";
    bool operator==(const Sit&) const = default;
    template <class Self = Sit>
    static constexpr auto fields() { return core::fields(); }
};

struct Groom {
    static constexpr std::string_view tag = "groom";
    bool operator==(const Groom&) const = default;
    template <class Self = Groom>
    static constexpr auto fields() { return core::fields(); }
};

// The pointer's position is not part of the action; whoever carries it out has to read it then.
struct LookAtPointer {
    static constexpr std::string_view tag = "lookAtPointer";
    bool operator==(const LookAtPointer&) const = default;
    template <class Self = LookAtPointer>
    static constexpr auto fields() { return core::fields(); }
};

struct ChasePointer {
    static constexpr std::string_view tag = "chasePointer";
    bool operator==(const ChasePointer&) const = default;
    template <class Self = ChasePointer>
    static constexpr auto fields() { return core::fields(); }
};

struct SitOnWindowCorner {
    static constexpr std::string_view tag = "sitOnWindowCorner";
    bool operator==(const SitOnWindowCorner&) const = default;
    template <class Self = SitOnWindowCorner>
    static constexpr auto fields() { return core::fields(); }
};

struct SwingFromNotch {
    static constexpr std::string_view tag = "swingFromNotch";
    bool operator==(const SwingFromNotch&) const = default;
    template <class Self = SwingFromNotch>
    static constexpr auto fields() { return core::fields(); }
};

struct GoHome {
    static constexpr std::string_view tag = "goHome";
    bool operator==(const GoHome&) const = default;
    template <class Self = GoHome>
    static constexpr auto fields() { return core::fields(); }
};

struct Build {
    static constexpr std::string_view tag = "build";
    bool operator==(const Build&) const = default;
    template <class Self = Build>
    static constexpr auto fields() { return core::fields(); }
};

// Does not say which window, so two claims compare equal even if they were meant for different
// windows.
struct ClaimWindow {
    static constexpr std::string_view tag = "claimWindow";
    bool operator==(const ClaimWindow&) const = default;
    template <class Self = ClaimWindow>
    static constexpr auto fields() { return core::fields(); }
};

// Same shape as Visit, yet a different case: equal ids do not make the two actions equal.
struct InstinctChase {
    static constexpr std::string_view tag = "instinctChase";
    core::Uuid target;
    bool operator==(const InstinctChase&) const = default;
    template <class Self = InstinctChase>
    static constexpr auto fields() { return core::fields(core::field("_0", &Self::target)); }
};

} // namespace action

// Holds exactly one of the listed actions at a time. The inherited constructors let it be made
// from one of them.
struct BehaviorAction : core::Tagged<action::Wander, action::Visit, action::Nap, action::Sit, action::Groom, action::LookAtPointer, action::ChasePointer, action::SitOnWindowCorner, action::SwingFromNotch, action::GoHome, action::Build, action::ClaimWindow, action::InstinctChase> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(BehaviorAction);
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::BehaviorAction);
