/*
 * Sizes an opponent's canvas and draws one frame of it. The posture is worked out first, then
 * optional eyes replace its own, and the animal for the kind draws inside a transform that leans
 * and stretches the whole body.
 */
#include "render/opponents/OppArtwork.hpp"

#include "render/opponents/OppBigCat.hpp"
#include "render/opponents/OppBull.hpp"
#include "render/opponents/OppCroc.hpp"
#include "render/opponents/OppFox.hpp"
#include "render/opponents/OppKindSize.hpp"
#include "render/opponents/OppTRex.hpp"
#include "render/paint/Painter.hpp"

namespace kobble::render {

// At scale 1 a point size of 110 makes one art unit one point, and the canvas 176 by 124 points.
double OppArtwork::unit(content::OppKind kind, double pointSize) {
    return pointSize * oppKindSize(kind).scale / 110;
}

QSizeF OppArtwork::canvasSize(content::OppKind kind, double pointSize) {
    const double u = unit(kind, pointSize);
    return {width * u, height * u};
}

void OppArtwork::draw(content::OppKind kind, OppPose pose, int frame, std::optional<OppEyes> eyes,
                      const Painter& painter) {
    OppMotion m = motion(pose, kind, frame);
    if (eyes) m.eyes = *eyes;
    // The middle of the body on the ground; a tumbling animal turns about its middle in the air.
    const Point pivot = pose == OppPose::tumble ? Point{80, 84} : Point{80, ground};
    // The pivot is the fixed point of the lean and stretch. On the ground line a squash of 0.8
    // without lean brings y 52 down to 64 and leaves the feet at 112.
    const Transform body = Transform::translation(pivot.x, pivot.y)
                               .rotated(m.lean)
                               .scaled(m.stretch, m.squash)
                               .translated(-pivot.x, -pivot.y);
    painter.withTransform(body, [&] {
        switch (kind) {
        case content::OppKind::lion:
            OppBigCat(painter, m, OppCatCoat::lion()).draw();
            break;
        case content::OppKind::tiger:
            OppBigCat(painter, m, OppCatCoat::tiger()).draw();
            break;
        case content::OppKind::trex:
            OppTRex(painter, m).draw();
            break;
        case content::OppKind::fox:
            OppFox(painter, m).draw();
            break;
        case content::OppKind::croc:
            OppCroc(painter, m).draw();
            break;
        case content::OppKind::bull:
            OppBull(painter, m).draw();
            break;
        }
    });
}

} // namespace kobble::render
