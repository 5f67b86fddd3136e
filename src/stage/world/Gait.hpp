#pragma once

#include "core/Kind.hpp"
#include "core/Pose.hpp"

#include <QPointF>

namespace kobble::stage {

// How each kind of animal moves: which kinds fly or climb, how fast they climb, their strides
// and the path of a flight. Rules only; the world applies them to the kind of a pet's look.
namespace Gait {

// Pull on a hopping pet, points per second squared: sets both a hop's time in the air and its arc.
inline constexpr double hopGravity = 1900;

bool flies(core::Kind kind);
bool climbs(core::Kind kind);
// Points per second; 0 for kinds that do not climb. The same at every pet size.
double climbSpeed(core::Kind kind);
// Stride length in points for a walking (or, with `running`, running) pet of that body size.
double stride(core::Kind kind, bool running, double bodySize);
// A point of the arc from `from` to `to` at `progress` (0 to 1), eased and with a wing flutter.
QPointF flight(QPointF from, QPointF to, double progress);

} // namespace Gait

} // namespace kobble::stage
