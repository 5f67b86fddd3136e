#include "render/opponents/OppArtwork.hpp"

#include "render/opponents/OppKindSize.hpp"
#include "render/paint/Painter.hpp"

namespace kobble::render {

double OppArtwork::unit(content::OppKind kind, double pointSize) {
    return pointSize * oppKindSize(kind).scale / 110;
}

QSizeF OppArtwork::canvasSize(content::OppKind kind, double pointSize) {
    const double u = unit(kind, pointSize);
    return {width * u, height * u};
}

void OppArtwork::draw(content::OppKind kind, OppPose pose, int frame, std::optional<OppEyes> eyes,
                      const Painter& painter) {
    Motion m = motion(pose, kind, frame);
    if (eyes) m.eyes = *eyes;
    // The middle of the body on the ground; a tumbling animal turns about its middle in the air.
    const Point pivot = pose == OppPose::tumble ? Point{80, 84} : Point{80, ground};
    const Transform body = Transform::translation(pivot.x, pivot.y)
                               .rotated(m.lean)
                               .scaled(m.stretch, m.squash)
                               .translated(-pivot.x, -pivot.y);
    painter.withTransform(body, [&] {
        switch (kind) {
        case content::OppKind::lion:
            bigCat(painter, m, RGB::opaque(0xD9A441), RGB::opaque(0xF1D9A0), RGB::opaque(0x7E3F1C), false);
            break;
        case content::OppKind::tiger:
            bigCat(painter, m, RGB::opaque(0xE8782A), RGB::opaque(0xF7E8D0), std::nullopt, true);
            break;
        case content::OppKind::trex:
            trex(painter, m);
            break;
        case content::OppKind::fox:
            fox(painter, m);
            break;
        case content::OppKind::croc:
            croc(painter, m);
            break;
        case content::OppKind::bull:
            bull(painter, m);
            break;
        }
    });
}

} // namespace kobble::render
