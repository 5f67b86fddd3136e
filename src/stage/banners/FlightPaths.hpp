#pragma once

#include "stage/banners/BannerRoute.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QPointF>

namespace kobble::stage {

// Below the top panel and any island: the height of the highest usable line above the display's
// bottom.
double usableTop(const DisplayInfo& display);

// Where a banner flies, in the display's own points (origin at its bottom left, y up): its width W,
// height h and usable top U, the flyer's size s and the banner's width bw.
struct BannerSky {
    double W = 0;
    double h = 0;
    double U = 0;
    double s = 0;
    double bw = 0;
    const DisplayInfo* display = nullptr;

    static BannerSky of(const DisplayInfo& display, double flyerSize, double bannerWidth);
};

// Where the flyer is `elapsed` seconds into the flight: a closed formula of the time, so frames
// may come late or be skipped. Past the route's seconds it holds its end.
QPointF flightPath(const BannerBody& body, double elapsed, const BannerSky& sky);

// The cannon's shot: the muzzle, the launch velocity and gravity that land it on `land` exactly
// five seconds later.
struct CannonShot {
    QPointF muzzle;
    double vx = 0;
    double vy = 0;
    double g = 0;
    QPointF land;
};
CannonShot cannonShot(const BannerBody& body, const BannerSky& sky);
// Where the pet flying the kite walks, at the height of the ground where it set off.
QPointF kiteWalker(const BannerBody& body, double elapsed, const BannerSky& sky);
// The ends of the zipline, top first.
std::pair<QPointF, QPointF> ziplineEnds(bool leftward, const BannerSky& sky);

} // namespace kobble::stage
