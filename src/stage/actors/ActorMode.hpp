#pragma once

#include "core/Outlined.hpp"
#include "core/time/Date.hpp"

#include <QPointF>
#include <string>
#include <string_view>
#include <variant>

namespace kobble::stage {

// What a pet on the stage is doing. Every date is an absolute time that the world step compares
// with the current one.
namespace mode {

struct Sitting {
    core::Date until;
    bool operator==(const Sitting&) const = default;
};
struct Walking {
    double targetX = 0;
    double speed = 0;
    bool operator==(const Walking&) const = default;
};
struct Hopping {
    QPointF from, to;
    core::Date start;
    double duration = 0;
    std::string surface;
    bool operator==(const Hopping&) const = default;
};
struct Napping {
    core::Date until;
    bool operator==(const Napping&) const = default;
};
struct Looking {
    core::Date until;
    bool operator==(const Looking&) const = default;
};
struct Chasing {
    core::Date until;
    bool operator==(const Chasing&) const = default;
};
struct Offscreen {
    core::Date until;
    bool operator==(const Offscreen&) const = default;
};
struct Climbing {
    QPointF from, to;
    core::Date start;
    double duration = 0;
    bool operator==(const Climbing&) const = default;
};
struct Swinging {
    QPointF anchor;
    core::Date start, until;
    bool operator==(const Swinging&) const = default;
};
struct Teetering {
    core::Date until;
    double outward = 0;
    bool fallsOff = false;
    bool operator==(const Teetering&) const = default;
};
struct EdgeHanging {
    QPointF anchor;
    double outward = 0;
    core::Date until;
    bool climbsBack = false;
    bool operator==(const EdgeHanging&) const = default;
};
struct Dizzy {
    core::Date until;
    bool operator==(const Dizzy&) const = default;
};
struct Flying {
    QPointF from, to;
    core::Date start;
    double duration = 0;
    std::string surface;
    bool operator==(const Flying&) const = default;
};
struct Idle {
    bool operator==(const Idle&) const = default;
};
struct Falling {
    bool operator==(const Falling&) const = default;
};
struct Dragged {
    bool operator==(const Dragged&) const = default;
};
struct Peeking {
    bool operator==(const Peeking&) const = default;
};
struct Scripted {
    bool operator==(const Scripted&) const = default;
};
struct Boxed {
    bool operator==(const Boxed&) const = default;
};
struct WallClimb {
    bool operator==(const WallClimb&) const = default;
};

} // namespace mode

// A class rather than an alias, so its copies, moves and comparison compile once, in ActorMode.cpp:
// setting a pet's mode visits every case to drop the old one, and inline that was compiled again in
// every unit that sets or compares one.
struct ActorMode
    : std::variant<mode::Sitting, mode::Walking, mode::Hopping, mode::Napping, mode::Looking, mode::Chasing,
                   mode::Offscreen, mode::Climbing, mode::Swinging, mode::Teetering, mode::EdgeHanging,
                   mode::Dizzy, mode::Flying, mode::Idle, mode::Falling, mode::Dragged, mode::Peeking,
                   mode::Scripted, mode::Boxed, mode::WallClimb> {
    using Variant = variant;
    using Variant::Variant;
    KOBBLE_OUTLINED_VARIANT(ActorMode);

    const Variant& asVariant() const { return *this; }
};

template <class... Cases>
bool isOneOf(const ActorMode& m) {
    return (std::holds_alternative<Cases>(m) || ...);
}

// Calm modes: the pet stands on its surface and may be walked off, moved or gathered.
inline bool isSettled(const ActorMode& m) {
    return isOneOf<mode::Sitting, mode::Walking, mode::Napping, mode::Looking, mode::Idle>(m);
}

} // namespace kobble::stage
