/*
 * Works out where a banner's flyer is from the elapsed time alone, with no state kept between
 * calls. flightPath turns the time into two clocks, the progress p from 0 to 1 and the plain
 * seconds t, and passes them to the route's own function: p mostly drives the stages of the
 * journey, t the sways, the cannon and the zipline. Lengths mostly scale with the flyer's size s
 * and the display, so one formula fits any screen. ziplineEnds also feeds the line drawn in
 * RouteProps, which keeps path and scenery together.
 */
#include "stage/banners/FlightPaths.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

constexpr double kPi = std::numbers::pi;
// The cannon route lasts 9 s: this wait and 5 s in the air leave 2.7 s for the hops after landing.
constexpr double kShotWait = 1.3;
// Read by cannonShot, which solves for the launch, and by cannon, which flies it; with two
// different values the arc would miss its landing point.
constexpr double kShotSeconds = 5;

double bob(double t) { return 9 * std::sin(1.3 * t) + 2.5 * std::sin(3.1 * t); }

// Eases a move in and out: the slope is zero at both ends. Expects 0 to 1; 0.25 gives about 0.16.
double smooth(double u) { return u * u * (3 - 2 * u); }

QPointF straight(const BannerBody& body, double p, double t, const BannerSky& sky) {
    // Fast at the edges and slow in the middle, where the banner is read: the speed factor falls
    // from 1.55 to 0.45, yet e still runs from 0 to 1.
    const double e = p + (0.55 / (2 * kPi)) * std::sin(2 * kPi * p);
    // Leftward, x goes from W + 1.5 s to -bw - 3 s, so a banner trailing behind has left the
    // display too.
    const double span = sky.bw + sky.W + 4.5 * sky.s;
    const double x = body.leftward ? sky.W + 1.5 * sky.s - e * span : e * span - 1.5 * sky.s;
    const double k = body.kit == scene::FlightKit::balloons ? 0.9 : 0.4;
    double y = body.cruise + bob(t) - k * sky.s;
    // The fractional power needs a sine that isn't negative, which p within 0 to 1 gives.
    if (body.route == BannerRoute::swoop) y -= 0.38 * sky.U * std::pow(std::sin(kPi * p), 1.4);
    return {x, y};
}

// Rises to the hover line until p is 0.35, stays there until 0.74, then accelerates until it is h
// + 6 s higher, past the top.
QPointF rocket(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double s = sky.s, hover = sky.U - 1.15 * s;
    if (p < 0.35) return {body.anchorX, -2.5 * s + smooth(p / 0.35) * (hover + 2.5 * s)};
    const double x = body.anchorX + 14 * std::sin(1.3 * t);
    if (p < 0.74) return {x, hover + 5 * std::sin(3 * t)};
    const double v = (p - 0.74) / 0.26;
    return {x, hover + (sky.h + 6 * s) * v * v};
}

QPointF parachute(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double sway = body.anchorX + 34 * std::sin(1.1 * t);
    if (p < 0.7) {
        const double y0 = sky.U + 3.2 * sky.s;
        // The power makes the descent quick at first and almost still at 0.48 h, where the drift
        // takes over.
        return {sway, y0 + (1 - std::pow(1 - p / 0.7, 1.6)) * (0.48 * sky.h - y0)};
    }
    const double v = (p - 0.7) / 0.3;
    // Leaves by the nearer side, so 0.75 W is enough: an anchor at 0.4 W ends near -0.35 W.
    const double d = body.anchorX < sky.W / 2 ? -0.75 * sky.W : 0.75 * sky.W;
    return {sway + d * v * v, 0.48 * sky.h - 0.6 * sky.s * v};
}

QPointF cannon(const BannerBody& body, double t, const BannerSky& sky) {
    const CannonShot shot = cannonShot(body, sky);
    const double tau = t - kShotWait;
    if (tau <= 0) return shot.muzzle;
    if (tau <= kShotSeconds)
        return {shot.muzzle.x() + shot.vx * tau, shot.muzzle.y() + shot.vy * tau - shot.g * tau * tau / 2};
    // Hops of about 0.45 s die away while x slides on for 0.8 s. Both added terms are zero at the
    // start, so this joins the arc at the landing point.
    const double after = tau - kShotSeconds;
    return {shot.land.x() + 0.15 * shot.vx * std::min(after, 0.8),
            shot.land.y() + 0.9 * sky.s * std::abs(std::sin(7 * after)) * std::exp(-2.4 * after)};
}

QPointF zipline(const BannerBody& body, double t, const BannerSky& sky) {
    const auto [a, b] = ziplineEnds(body.leftward, sky);
    // Waits 0.6 s at the top, then gathers speed and reaches the lower end at 7.8 s, just when the
    // fall below sets in.
    const double k = std::pow(std::clamp((t - 0.6) / 7.2, 0.0, 1.0), 1.7);
    double y = a.y() + (b.y() - a.y()) * k - 1.26 * sky.s;
    if (t > 7.8) y -= 900 * (t - 7.8) * (t - 7.8); // the pet lets go
    return {a.x() + (b.x() - a.x()) * k, y};
}

double startX(const BannerBody& body, const BannerSky& sky) { return body.leftward ? sky.W + 1.5 * sky.s : -1.5 * sky.s; }

double sign(const BannerBody& body) { return body.leftward ? -1 : 1; }

QPointF takeoff(const BannerBody& body, double p, const BannerSky& sky) {
    const double x0 = startX(body, sky), d = sign(body), s = sky.s;
    // The run-up ends at 0.55 W, still 0.35 s high, exactly where the climb starts.
    if (p < 0.45) return {x0 + d * 0.55 * sky.W * (p / 0.45) * (p / 0.45), 0.35 * s};
    const double u = (p - 0.45) / 0.55;
    return {x0 + d * (0.55 * sky.W + 0.7 * sky.W * u), 0.35 * s + (sky.U + 3 * s) * u * u};
}

QPointF landing(const BannerBody& body, double p, const BannerSky& sky) {
    const double x0 = startX(body, sky), d = sign(body), s = sky.s;
    if (p < 0.6) {
        const double u = p / 0.6;
        const double high = sky.U + 2.5 * s;
        return {x0 + d * 0.55 * sky.W * u, high - (high - 0.35 * s) * (1 - std::pow(1 - u, 1.6))};
    }
    const double v = (p - 0.6) / 0.4;
    double y = 0.35 * s;
    // One hop at touchdown: half a sine wave fills v from 0 to 0.25 and ends at zero, so the roll
    // goes on level.
    if (v < 0.25) y += 0.18 * s * std::sin(4 * kPi * v);
    return {x0 + d * (0.55 * sky.W + 0.22 * sky.W * (1 - (1 - v) * (1 - v))), y};
}

QPointF ufo(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double s = sky.s, U = sky.U;
    if (p < 0.36) return {body.anchorX, (U + 4 * s) + (0.6 * U - U - 4 * s) * smooth(p / 0.36)};
    const double y = 0.6 * U + 0.12 * s * std::sin(2.2 * t);
    if (p < 0.78) return {body.anchorX + 10 * std::sin(0.9 * t), y};
    const double v = (p - 0.78) / 0.22;
    // Moving 1.1 W sideways clears the edge from any anchor on the display.
    return {body.anchorX + sign(body) * 1.1 * sky.W * v * v, y + 2 * s * v};
}

QPointF paperPlane(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double span = sky.bw + sky.W + 4.5 * sky.s;
    // Progress waits at 0.38 during the loop and resumes from there. The loop uses 0.22 of the
    // flight, hence the division by 0.78, which still completes the span at p = 1.
    const double q = p < 0.38 ? p : p < 0.6 ? 0.38 : p - 0.22;
    double x = startX(body, sky) + sign(body) * span * q / 0.78;
    double y = body.cruise - 0.5 * sky.s + 0.6 * bob(t);
    if (p >= 0.38 && p < 0.6) {
        const double a = 2 * kPi * (p - 0.38) / 0.22;
        const double r = std::min(0.18 * sky.U, 2.2 * sky.s);
        x += sign(body) * r * std::sin(a);
        // The loop hangs below the path, up to 2 r down, and returns to its starting point because
        // both offsets are zero at a full turn.
        y -= r * (1 - std::cos(a));
    }
    return {x, y};
}

QPointF kite(const BannerBody& body, double t, const BannerSky& sky) {
    const QPointF w = kiteWalker(body, t, sky);
    const double sway = sky.s * (0.6 * std::sin(0.8 * t) + 0.4 * std::sin(2.3 * t));
    // The kite climbs from the walker's ground to 0.62 U in the first 1.6 s, staying 0.14 W ahead
    // of the walker.
    return {w.x() + sign(body) * (0.14 * sky.W + 0.8 * sway),
            w.y() + std::min(t / 1.6, 1.0) * (0.62 * sky.U - w.y()) + 0.9 * sway};
}

QPointF skydiver(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double s = sky.s, U = sky.U, x = body.anchorX + 16 * std::sin(0.9 * t);
    if (p < 0.42) return {x, (U + 3 * s) - (U + 3 * s - 0.45 * U) * (p / 0.42) * (p / 0.42)};
    // The landing is done at p = 0.9; without the cap, 1 - u would then turn negative and its
    // fractional power would be NaN.
    const double u = std::min((p - 0.42) / 0.48, 1.0);
    return {x + 28 * std::sin(1.1 * t) * (1 - u), 0.45 * U - (1 - std::pow(1 - u, 1.4)) * (0.45 * U - 0.1 * s)};
}

QPointF bigBird(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double e = p + (0.4 / (2 * kPi)) * std::sin(2 * kPi * p);
    const double span = sky.bw + sky.W + 6 * sky.s;
    const double x = body.leftward ? sky.W + 2.5 * sky.s - e * span : e * span - 2.5 * sky.s;
    return {x, body.cruise - 0.3 * sky.s + 0.5 * bob(t) + 0.12 * sky.s * std::sin(2 * kPi * t / 0.64)};
}

QPointF zeppelin(const BannerBody& body, double p, double t, const BannerSky& sky) {
    const double span = sky.bw + sky.W + 6 * sky.s;
    // The extra half banner width at both ends keeps a banner centred on the flyer out of sight at
    // the start and finish.
    const double x = body.leftward ? sky.W + 2 * sky.s + 0.5 * sky.bw - p * span : p * span - 0.5 * sky.bw - 2 * sky.s;
    return {x, sky.U - 2.7 * sky.s + 4 * std::sin(0.8 * t)};
}

} // namespace

double usableTop(const DisplayInfo& display) {
    const QRectF& frame = display.frame;
    const QRectF& visible = display.visibleFrame;
    // With a frame 900 high from 0, safeTop 32 and a visible top at 875, the result is min(868,
    // 875) = 868.
    return std::min(frame.y() + frame.height() - display.safeTop, visible.y() + visible.height()) - frame.y();
}

// Keeps the display's address, so the display must outlive the sky.
BannerSky BannerSky::of(const DisplayInfo& display, double flyerSize, double bannerWidth) {
    return {.W = display.frame.width(), .h = display.frame.height(), .U = usableTop(display), .s = flyerSize,
            .bw = bannerWidth, .display = &display};
}

QPointF flightPath(const BannerBody& body, double elapsed, const BannerSky& sky) {
    const double t = elapsed;
    // Only p is clamped; t runs on. routeInfo looks up its table by the enum's value, so the
    // table's rows must keep the enum's order.
    const double p = std::clamp(t / routeInfo(body.route).seconds, 0.0, 1.0);
    switch (body.route) {
    case BannerRoute::leftward:
    case BannerRoute::rightward:
    case BannerRoute::swoop: return straight(body, p, t, sky);
    case BannerRoute::rocket: return rocket(body, p, t, sky);
    case BannerRoute::parachute: return parachute(body, p, t, sky);
    case BannerRoute::cannon: return cannon(body, t, sky);
    case BannerRoute::zipline: return zipline(body, t, sky);
    case BannerRoute::balloon:
        // Leftward, it drifts from 0.85 W to 0.3 W while rising from 3 s below the floor to 2 s
        // above U.
        return {(body.leftward ? 0.85 * sky.W - 0.55 * sky.W * p : 0.15 * sky.W + 0.55 * sky.W * p) + 18 * std::sin(0.7 * t),
                (sky.U + 5 * sky.s) * p - 3 * sky.s};
    case BannerRoute::takeoff: return takeoff(body, p, sky);
    case BannerRoute::landing: return landing(body, p, sky);
    case BannerRoute::ufo: return ufo(body, p, t, sky);
    case BannerRoute::paperPlane: return paperPlane(body, p, t, sky);
    case BannerRoute::kite: return kite(body, t, sky);
    case BannerRoute::skydiver: return skydiver(body, p, t, sky);
    case BannerRoute::bigBird: return bigBird(body, p, t, sky);
    case BannerRoute::zeppelin: return zeppelin(body, p, t, sky);
    case BannerRoute::trampoline: return {0, 0}; // the trampoline act flies no path
    }
    return {0, 0};
}

CannonShot cannonShot(const BannerBody& body, const BannerSky& sky) {
    const double s = sky.s;
    CannonShot shot;
    shot.muzzle = body.leftward ? QPointF(sky.W - 1.2 * s - 0.5 * s, 0.95 * s) : QPointF(1.2 * s + 0.5 * s, 0.95 * s);
    shot.land = body.leftward ? QPointF(1.6 * s, 0.15 * s) : QPointF(sky.W - 1.6 * s, 0.15 * s);
    const double apex = std::max(sky.U - 1.6 * s - 0.95 * s, 2 * s);
    // The square root of gravity, from rise time plus fall time = 5 s; the fall is 0.8 s longer,
    // as the landing lies lower than the muzzle. With s = 100 and U = 1000: apex 745, g about 251,
    // vy about 612, and y after 5 s is 95 + 3058 - 3138 = 15, the landing height.
    const double a = (std::sqrt(2 * apex + 1.6 * s) + std::sqrt(2 * apex)) / kShotSeconds;
    shot.g = a * a;
    shot.vy = a * std::sqrt(2 * apex);
    shot.vx = (shot.land.x() - shot.muzzle.x()) / kShotSeconds;
    return shot;
}

QPointF kiteWalker(const BannerBody& body, double elapsed, const BannerSky& sky) {
    const double x0 = body.leftward ? sky.W - sky.s / 2 : sky.s / 2;
    const double p = std::clamp(elapsed / routeInfo(BannerRoute::kite).seconds, 0.0, 1.0);
    double ground = 0;
    if (sky.display) {
        // groundY takes a screen x, so the frame's origin is added going in and removed from the
        // height coming out. The x is kept a point inside the edges.
        const QRectF& frame = sky.display->frame;
        ground = sky.display->groundY(frame.x() + std::min(sky.W - 1, std::max(x0, 1.0))) - frame.y();
    }
    return {x0 + sign(body) * 0.6 * sky.W * p, ground};
}

std::pair<QPointF, QPointF> ziplineEnds(bool leftward, const BannerSky& sky) {
    // Also called by addZipline: moving an end here moves the pet and the drawn line together.
    if (leftward) return {{sky.W - 40, sky.U - 8}, {0.12 * sky.W, 0.5 * sky.U}};
    return {{40, sky.U - 8}, {0.88 * sky.W, 0.5 * sky.U}};
}

} // namespace kobble::stage
