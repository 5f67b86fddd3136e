#pragma once

#include "content/household/OppKind.hpp"
#include "core/codec/EnumIds.hpp"

#include <QPointF>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kobble::stage {

// How hard a visitor moves: sneaking, walking, running flat out, or a lunge a little faster still.
enum class OppPace { creep, prowl, sprint, lunge };

// The kind's hunting style.
enum class OppMover { stalker, dasher, charger, lunger };

// A kind's constants, at scale 1 (speeds in points per second, times in seconds).
struct OppGaitProfile {
    OppMover mover = OppMover::stalker;
    double creep = 0, prowl = 0, sprint = 0;
    double accel = 0, brake = 0;
    double turnTime = 0;
    double leapRise = 0, leapReach = 0, windup = 0;
    double landTime = 0;
    double burst = 0, rest = 0;
    bool feints = false;
    double climb = 0; // 0: the kind cannot climb

    static const OppGaitProfile& of(content::OppKind kind);
};

struct OppLeap {
    QPointF from, to;
    double start = 0, duration = 0;
    std::string surface;
    bool operator==(const OppLeap&) const = default;
};

struct OppClimb {
    QPointF from, top, land;
    double start = 0, duration = 0;
    std::string surface;
    double wall = 1; // -1 or +1: the wall's side, the sprite's tilt
    double over = 0; // seconds of the hop from the top onto the surface
    bool operator==(const OppClimb&) const = default;
};

// The visitor's own small physics, independent of the pets' motion: it speeds up and brakes toward
// a goal, turns on the spot before reversing, skids when it must reverse at speed, flies ballistic
// arcs and lands. Times are on the visit's own clock (seconds since it began); y grows upward.
struct OppBody {
    static constexpr double gravity = 1900;
    static constexpr double acrossSpeed = 650; // points per second: no leap or climb's hop crosses faster

    struct Turning {
        double until = 0;
    };
    struct Windup {
        double until = 0;
        OppLeap leap;
    };
    struct Air {
        OppLeap leap;
    };
    struct Landing {
        double until = 0;
    };
    struct Tumbling {
        double until = 0;
    };
    struct Climbing {
        OppClimb climb;
    };
    struct Ground {};
    using Motion = std::variant<Ground, Turning, Windup, Air, Landing, Tumbling, Climbing>;

    OppGaitProfile profile;
    content::OppKind kind = content::OppKind::lion;
    double scale = 1; // S / 64
    double unit = 1;  // points per art unit
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    bool facingLeft = false;
    double stride = 0; // in [0, 1): the phase of the gait cycle
    Motion motion = Ground{};
    bool skidding = false;
    double impact = 0; // the fall speed on the step of a touchdown, 0 on every other
    std::optional<std::string> surfaceID;
    OppPace pace = OppPace::prowl;

    static OppBody make(content::OppKind kind, double pointSize, QPointF at, bool facingLeft,
                        std::optional<std::string> surface);

    // One frame: toward `goalX` (none: brake to a stop), stopping on it when `arrive`, else running
    // through it at speed.
    void step(double dt, double now, std::optional<double> goalX, OppPace pace, bool arrive);
    // A fall from where the body stands to `to` on `surface`; only from the ground.
    void drop(QPointF to, const std::string& surface, double now);
    // Whether a leap from `from` to `to` is within the kind's reach, for pets of `pointSize`.
    bool canLeap(QPointF from, QPointF to, double pointSize) const;
    // Seconds up from `from` to `apex` and down to `to`, falling freely.
    static double flightTime(double from, double apex, double to);

    template <class M>
    bool is() const {
        return std::holds_alternative<M>(motion);
    }
    bool onGround() const { return is<Ground>(); }

private:
    void flyLeap(const OppLeap& leap, double now, double h);
    void walk(double h, double now, double goal, bool arrive);
    void advanceStride(double distance, double art);
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::OppPace> {
    static constexpr std::array<std::string_view, 4> ids{"creep", "prowl", "sprint", "lunge"};
};
template <>
struct kobble::core::EnumIds<kobble::stage::OppMover> {
    static constexpr std::array<std::string_view, 4> ids{"stalker", "dasher", "charger", "lunger"};
};
