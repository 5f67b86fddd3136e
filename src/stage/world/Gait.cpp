#include "stage/world/Gait.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::stage::Gait {

namespace {

struct KindGait {
    double walkStride, runStride; // body sizes
    double climbStride = 0;       // points
    double climbCycle = 0;        // seconds; 0 for kinds that do not climb
};

// In the order of `core::Kind`.
constexpr std::array<KindGait, 18> gaits{{
    {0.5, 1.15, 35.2, 0.42},   // cat
    {0.5, 1.15},               // dog
    {0.7, 1.0, 16, 0.45},      // frog
    {0.22, 0.5},               // duck
    {0.36, 0.85},              // capybara
    {0.36, 0.85, 20.48, 0.36}, // raccoon
    {0.24, 0.55, 14.08, 0.3},  // hamster
    {0.22, 0.5},               // penguin
    {0.55, 1.0},               // bunny
    {0.5, 1.15, 32, 0.46},     // fox
    {0.42, 0.85, 25.6, 0.75},  // panda
    {0.22, 0.5},               // owl
    {0.22, 0.55, 19.2, 0.2},   // mouse
    {0.22, 0.5, 12.8, 0.55},   // parrot
    {0.3, 0.4},                // turtle
    {0.55, 1.15},              // goat
    {0.22, 0.55, 12.8, 0.45},  // hedgehog
    {0.5, 0.85},               // otter
}};

const KindGait& of(core::Kind kind) { return gaits.at(static_cast<std::size_t>(kind)); }

} // namespace

bool flies(core::Kind kind) {
    return kind == core::Kind::duck || kind == core::Kind::owl || kind == core::Kind::parrot;
}

bool climbs(core::Kind kind) { return of(kind).climbCycle > 0; }

double climbSpeed(core::Kind kind) {
    const KindGait& g = of(kind);
    return g.climbCycle > 0 ? g.climbStride / g.climbCycle : 0;
}

double stride(core::Kind kind, bool running, double bodySize) {
    const KindGait& g = of(kind);
    return std::max((running ? g.runStride : g.walkStride) * bodySize, 8.0);
}

QPointF flight(QPointF from, QPointF to, double t) {
    const double e = t < 0.5 ? 2 * t * t : 1 - 0.5 * (2 - 2 * t) * (2 - 2 * t);
    const double d = std::hypot(to.x() - from.x(), to.y() - from.y());
    const double h = std::clamp(d * 0.3, 70.0, 240.0);
    const QPointF c((from.x() + to.x()) / 2, std::max(from.y(), to.y()) + h);
    const double u = 1 - e;
    const QPointF p = u * u * from + 2 * u * e * c + e * e * to;
    const double flutter = 5 * std::sin(std::numbers::pi * t) * std::sin(7 * std::numbers::pi * t);
    return {p.x(), p.y() + flutter};
}

} // namespace kobble::stage::Gait
