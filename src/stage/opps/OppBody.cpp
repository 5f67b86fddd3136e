/*
 * Moves a visitor's body one time step at a time, as a state machine whose current state is held
 * in `motion`. A leap goes from Windup through Air and Landing back to Ground, and a climb ends in
 * a leap of its own. Timed states end by comparing `now` with a stored time, while speeds on the
 * ground are integrated over the step. Leaps and climbs are computed from their start time, so
 * their paths do not depend on the frame rate. A leap clears surfaceID at take-off, and flyLeap
 * sets it again at touchdown.
 */
#include "stage/opps/OppBody.hpp"

#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppKindSize.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using render::OppPose;

// Moves `v` toward 0 by `rate`, stopping at 0.
double brakeToward0(double v, double rate) {
    // Taking the sign of v makes it work both ways: with a rate of 2, 5 becomes 3, -5 becomes -3
    // and -1 becomes 0.
    return std::abs(v) <= rate ? 0 : v - std::copysign(rate, v);
}

OppPose poseOfPace(OppPace pace) {
    switch (pace) {
    case OppPace::creep:
        return OppPose::stalk;
    case OppPace::prowl:
        return OppPose::walk;
    case OppPace::sprint:
    case OppPace::lunge:
        return OppPose::run;
    }
    return OppPose::walk;
}

double topSpeed(const OppGaitProfile& p, OppPace pace) {
    switch (pace) {
    case OppPace::creep:
        return p.creep;
    case OppPace::prowl:
        return p.prowl;
    case OppPace::sprint:
        return p.sprint;
    case OppPace::lunge:
        return 1.15 * p.sprint;
    }
    return p.prowl;
}

// The values are matched to the fields by position, so a change to the field order of
// OppGaitProfile must be carried into each of these rows.
constexpr OppGaitProfile lion{OppMover::stalker, 38, 115, 280, 560, 700, 0.22, 2.6, 4.5, 0.32, 0.24, 4, 0, false, 165};
constexpr OppGaitProfile tiger{OppMover::stalker, 42, 120, 300, 620, 760, 0.18, 2.8, 5, 0.3, 0.2, 4, 0, false, 190};
constexpr OppGaitProfile trex{OppMover::charger, 40, 92, 235, 210, 230, 0.55, 1.3, 3, 0.4, 0.5, 6, 0, false, 0};
constexpr OppGaitProfile fox{OppMover::dasher, 55, 150, 340, 900, 1000, 0.1, 2.2, 4, 0.14, 0.12, 5, 0, true, 210};
constexpr OppGaitProfile croc{OppMover::lunger, 36, 80, 300, 1100, 520, 0.3, 0.8, 2.2, 0.2, 0.2, 0.55, 1.1, false, 0};
constexpr OppGaitProfile bull{OppMover::charger, 45, 105, 270, 240, 260, 0.5, 0.9, 2.5, 0.4, 0.45, 6, 0, false, 0};

} // namespace

const OppGaitProfile& OppGaitProfile::of(content::OppKind kind) {
    // Indexed by the enum's value: the order here has to follow content::OppKind, and a new kind
    // needs a row.
    static constexpr std::array<OppGaitProfile, 6> profiles{lion, tiger, trex, fox, croc, bull};
    return profiles[static_cast<std::size_t>(kind)];
}

OppBody OppBody::make(content::OppKind kind, double pointSize, QPointF at, bool facingLeft,
                      std::optional<std::string> surface) {
    OppBody body;
    body.profile = OppGaitProfile::of(kind);
    body.kind = kind;
    // Scales speeds and accelerations, 1 at point size 64 and 2 at 128. The unit below sizes the
    // art and its strides instead, with the same formula as an undisguised sprite.
    body.scale = pointSize / 64;
    body.unit = pointSize * render::oppKindSize(kind).scale / 110;
    body.x = at.x();
    body.y = at.y();
    body.facingLeft = facingLeft;
    body.surfaceID = std::move(surface);
    return body;
}

void OppBody::advanceStride(double distance, double art) {
    // The stride is the fraction of a step cycle, kept from 0 up to 1: 0.9 plus 0.3 wraps to 0.2.
    // The floor of 4 keeps a tiny sprite from dividing by almost nothing.
    stride += std::abs(distance) / std::max(art * unit, 4.0);
    stride -= std::floor(stride);
}

void OppBody::step(double dt, double now, std::optional<double> goalX, OppPace stepPace, bool arrive) {
    pace = stepPace;
    // Holds a value only after the step that touches down, so it has to be read before the next
    // one.
    impact = 0;
    // Caps a long pause between frames at 0.1 s, so that ground movement does not jump. The timed
    // states go by `now` and are not held back.
    const double h = std::clamp(dt, 0.0, 0.1);
    const double brake = profile.brake * scale;

    if (const auto* turning = std::get_if<Turning>(&motion)) {
        vx = 0;
        if (now >= turning->until) motion = Ground{};
    } else if (const auto* windup = std::get_if<Windup>(&motion)) {
        vx = brakeToward0(vx, brake * 0.4 * h);
        x += vx * h;
        if (now >= windup->until) {
            // Read from the windup before `motion` is replaced below. The leap is rebuilt from the
            // present position and time, since the body kept sliding while it crouched.
            facingLeft = windup->leap.to.x() < x;
            surfaceID.reset();
            motion = Air{OppLeap{QPointF(x, y), windup->leap.to, now, windup->leap.duration, windup->leap.surface}};
        }
    } else if (const auto* air = std::get_if<Air>(&motion)) {
        flyLeap(air->leap, now, h);
    } else if (const auto* landing = std::get_if<Landing>(&motion)) {
        vx = brakeToward0(vx, brake * h);
        x += vx * h;
        if (now >= landing->until) motion = Ground{};
    } else if (const auto* tumbling = std::get_if<Tumbling>(&motion)) {
        // Brakes at just over half strength, so a tumble slides further than a landing.
        vx = brakeToward0(vx, brake * 0.55 * h);
        x += vx * h;
        if (now >= tumbling->until) motion = Ground{};
    } else if (const auto* climbing = std::get_if<Climbing>(&motion)) {
        const OppClimb climb = climbing->climb;
        const double t = (now - climb.start) / climb.duration;
        const double before = y;
        if (t < 0) {
            x = climb.from.x();
            y = climb.from.y();
        } else {
            // The body reaches the wall's x in the first 12% of the climb, while the height takes
            // all of it. Before the start time it waits at the foot.
            x = climb.from.x() + (climb.top.x() - climb.from.x()) * std::min(t / 0.12, 1.0);
            y = climb.from.y() + (climb.top.y() - climb.from.y()) * std::min(t, 1.0);
        }
        vx = 0;
        advanceStride(y - before, render::OppArtwork::strideUnits(OppPose::run, kind));
        if (t >= 1) motion = Air{OppLeap{QPointF(x, y), climb.land, now, climb.over, climb.surface}};
    } else {
        skidding = false;
        if (!goalX) {
            vx = brakeToward0(vx, brake * h);
            x += vx * h;
        } else {
            walk(h, now, *goalX, arrive);
        }
    }
}

void OppBody::flyLeap(const OppLeap& leap, double now, double h) {
    const double T = leap.duration;
    const double e = std::clamp(now - leap.start, 0.0, T);
    const double oldX = x;
    x = T > 0 ? leap.from.x() + (leap.to.x() - leap.from.x()) * e / T : leap.to.x();
    // The upward speed that makes the arc end at the target's height after T, from to = from + V *
    // T - gravity * T * T / 2. A leap without duration goes straight to its target.
    const double V = T > 0 ? (gravity * T * T / 2 + (leap.to.y() - leap.from.y())) / T : 0;
    y = leap.from.y() + V * e - gravity * e * e / 2;
    vy = V - gravity * e;
    // Taken from the distance really covered, so the landing has a speed to slide on with.
    if (h > 0) vx = (x - oldX) / h;
    if (now - leap.start < T) return;
    x = leap.to.x();
    y = leap.to.y();
    const double touchdown = std::abs(vy);
    impact = touchdown;
    vx *= 0.4;
    vy = 0;
    surfaceID = leap.surface;
    // Harder landings take longer: a touchdown at 450 gives 0.5 + 0.5 = 1 times landTime, and from
    // 810 on it stays at 1.4. This assignment comes last because `leap` refers into `motion` and
    // is gone after it.
    motion = Landing{now + std::min(touchdown / 900 + 0.5, 1.4) * profile.landTime};
}

void OppBody::walk(double h, double now, double goal, bool arrive) {
    const double c = topSpeed(profile, pace);
    const double d = goal - x;
    const double dir = d < 0 ? -1 : 1;
    const double brake = profile.brake * scale;
    // Moving away from the goal at speed: skid to a stop first.
    if (std::abs(vx) > 18 && std::abs(d) > 4 && ((vx > 0 && d < 0) || (vx <= 0 && d >= 0))) {
        vx = brakeToward0(vx, brake * h);
        skidding = std::abs(vx) > 60;
        x += vx * h;
        return;
    }
    // Turns only when almost standing, and not for a goal within 6 points, which would make the
    // body flip back and forth around it.
    if (std::abs(vx) <= 18 && (dir < 0) != facingLeft && std::abs(d) > 6) {
        vx = 0;
        facingLeft = dir < 0;
        motion = Turning{now + profile.turnTime};
        return;
    }
    // Starts braking at the distance needed to stop, v * v / (2 * brake), plus a point: at speed
    // 100 and brake 200 that is 25 + 1 = 26 points.
    const bool braking = arrive && std::abs(d) <= vx * vx / (2 * std::max(brake, 1.0)) + 1;
    const double w = braking ? 0 : dir * c * scale;
    if (std::abs(d) <= 2 && std::abs(vx) < 30) {
        vx = 0;
        x = goal;
        return;
    }
    const double rate = (std::abs(vx) <= std::abs(w) ? profile.accel * scale : brake) * h;
    // The change is limited to the rate, so vx approaches the wanted speed without passing it.
    vx += std::clamp(w - vx, -rate, rate);
    double m = vx * h;
    if (arrive) {
        skidding = w == 0 && std::abs(vx) > 140 * scale;
        const double after = goal - (x + m);
        // This step would cross the goal, so it ends exactly there. Without `arrive` the body runs
        // on past it.
        if ((after < 0 && d > 0) || (after > 0 && d < 0)) {
            vx = 0;
            m = d;
        }
    }
    x += m;
    if (std::abs(vx) > 1) facingLeft = vx < 0;
    advanceStride(m, render::OppArtwork::strideUnits(poseOfPace(pace), kind));
}

void OppBody::drop(QPointF to, const std::string& surface, double now) {
    if (!onGround()) return;
    surfaceID.reset();
    const double peak = std::max(y, to.y());
    double T = std::sqrt(2 * std::max(peak - y, 1.0) / gravity) + std::sqrt(2 * std::max(peak - to.y(), 1.0) / gravity);
    // Keeps the average sideways speed to 650 points per second, so 1300 points take at least 2 s.
    // A longer flight also arcs higher, because flyLeap derives the upward speed from it.
    T = std::max({T, std::abs(to.x() - x) / 650, 0.3});
    motion = Air{OppLeap{QPointF(x, y), to, now, T, surface}};
}

// Only upward height is limited by leapRise; a target below passes that check at any depth.
bool OppBody::canLeap(QPointF from, QPointF to, double pointSize) const {
    return profile.leapRise * pointSize >= to.y() - from.y() &&
           profile.leapReach * pointSize >= std::abs(to.x() - from.x());
}

double OppBody::flightTime(double from, double apex, double to) {
    // Time to rise to the apex plus time to fall from it, each sqrt(2 * height / gravity). Heights
    // under 1 count as 1, so an apex below either end gives no root of a negative number.
    return std::sqrt(2 * std::max(apex - from, 1.0) / gravity) +
           std::sqrt(2 * std::max(apex - to, 1.0) / gravity);
}

} // namespace kobble::stage
