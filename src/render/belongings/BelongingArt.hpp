#pragma once

#include "content/household/Belonging.hpp"
#include "render/belongings/PropPiece.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {

// How a ride carries its rider, in prop units.
struct Ride {
    double lift = 0;       // the rider's height above the ground
    double seat = 0;       // the x under the rider
    double halfLength = 0; // half the ride's length: how far behind a pet walking beside it
    bool seated = false;   // the rider sits inside (between the back and front layers)
    double wheel = 0;      // radius of the driving wheel
    double cycles = 0;     // turns of that wheel per walk cycle of the rider
    double speed = 0;      // riding speed in calm walking speeds

    friend bool operator==(const Ride&, const Ride&) = default;

    // Points covered in one walk cycle by a ride `size` points tall, so the legs match the wheels.
    double strideLength(double size) const;
};

// The drawing of every belonging (rides and things to carry) from its id, its two colours and
// its condition, as prop pieces: the body, then the mark of the condition. Vehicles face +x.
struct BelongingArt {
    BelongingArt() = delete;

    static constexpr std::string_view ink = PropPiece::ink;
    static constexpr std::string_view spinName = "spin";
    static constexpr double carDoorTop = 32;
    static constexpr double carRoof = 66;
    // The speed multiple of a belonging without ride geometry.
    static constexpr double walkingSpeed = 1.4;

    // Display size as a multiple of the pet's size.
    static double size(std::string_view id);
    static std::optional<Ride> ride(std::string_view id);
    static std::vector<PropPiece> pieces(std::string_view id, const std::string& color,
                                         const std::string& color2, content::BelongingCondition condition);
    // Tilt of a damaged belonging about the art origin, radians counter-clockwise (negative leans
    // it forward, clockwise).
    static double lean(content::BelongingCondition condition);

    // The body alone, and the centre its condition mark is placed from.
    static std::vector<PropPiece> body(std::string_view id, const std::string& color, const std::string& color2);
    static Point bodyCenter(std::string_view id);
    static std::vector<PropPiece> mark(content::BelongingCondition condition, double cy);
};

} // namespace kobble::render
