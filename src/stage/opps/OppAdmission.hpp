#pragma once

#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/OppPlan.hpp"

#include <QSizeF>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// The target pet as admission sees it: on the stage and shown.
struct OppTargetSpot {
    core::Uuid pet;
    double x = 0;
    std::optional<std::string> surfaceID;
    DisplayID display = 0;
};

// Where and how an admitted visitor starts.
struct OppEntry {
    OppPlan plan; // its trick adjusted, a disguise or scare plan it cannot use dropped
    DisplayInfo display;
    double startX = 0;
    double groundY = 0;
    std::string floorID;
    bool facingLeft = false; // entering from the right
    double targetX = 0;
    double speed = 0; // points per second
    QSizeF spriteSize;
};

// The trick the visit can play with the target it finds: a ledge trick needs a pet on a window
// top, every trick but paws a target, an imposter a disguise, and a chase under reduced motion
// with no scare becomes taking the pet's spot.
OppTrick admittedTrick(const OppPlan& plan, const std::optional<OppTargetSpot>& target, bool reduceMotion);

// Sets a visit up on the target's display (else the first), entering from the side away from the
// target (`coin` decides without one) and heading to where its trick begins. None when there is
// no display to play on.
std::optional<OppEntry> admitOpp(OppPlan plan, const std::optional<OppTargetSpot>& target,
                                 const std::vector<DisplayInfo>& displays, double pointSize, bool reduceMotion,
                                 const std::function<bool()>& coin);

// The size of a visitor's sprite: its art's canvas, or a pet's when it comes disguised.
QSizeF oppSpriteSize(content::OppKind kind, double pointSize, bool disguised);

} // namespace kobble::stage
