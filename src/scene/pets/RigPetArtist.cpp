/*
 * Draws pets from the rig's parts and measures where headgear goes. draw() first tries the cat's
 * own drawings and otherwise falls back to sittingPet(). headgearAnchor() turns the head height
 * from headTop() into points above the feet; headTop() draws each kind's body once and keeps the
 * result, under a mutex.
 */
#include "scene/pets/RigPetArtist.hpp"

#include "render/paint/Painter.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"

#include <QImage>
#include <QPainter>

namespace kobble::scene {

using core::Kind;
using core::Mood;
using core::Pose;

namespace {

void sittingPet(Kind kind, Mood mood, Pose pose, const render::Painter& p, const render::RigPalette& palette) {
    render::Rig::sitBody(kind, p, palette);
    // Only the last branch draws a mouth and follows the mood; the other faces are the same in
    // every mood.
    if (pose == Pose::sleep) {
        render::Rig::closedEyes(p, palette);
    } else if (pose == Pose::dizzy || pose == Pose::grabbed) {
        render::Rig::startledEyes(p, palette);
    } else {
        render::Rig::eyes(mood, p, palette);
        render::Rig::mouth(mood, p, palette);
    }
}

} // namespace

void RigPetArtist::draw(const PetPicture& picture, const render::Painter& painter) const {
    const auto& look = picture.look;
    const render::RigPalette palette(look.kind, look.fur, picture.silhouette);
    if (look.kind == Kind::cat && !picture.box) {
        // Running is always seen from the side, walking only with a ride or without a face view. A
        // cat walking towards the viewer reaches the default below and is drawn sitting.
        const bool sideWalk = picture.pose == Pose::run || (picture.pose == Pose::walk && (look.ride || !look.faceView));
        if (sideWalk) return render::Rig::catWalk(painter, palette, picture.frame, frameCount(picture.pose));
        switch (picture.pose) {
        case Pose::clap: return render::Rig::catClap(painter, palette, picture.frame);
        case Pose::grabbed: return render::Rig::catGrabbed(painter, palette, picture.frame);
        case Pose::sleep: return render::Rig::catSleep(painter, palette, picture.frame);
        case Pose::peek: return render::Rig::catPeek(painter, palette);
        default: break;
        }
    }
    // A boxed pet is passed on as sitting, so it keeps its mood's face even if its pose is sleep.
    sittingPet(look.kind, picture.mood, picture.box ? Pose::sit : picture.pose, painter, palette);
}

int RigPetArtist::frameCount(Pose pose) const {
    switch (pose) {
    case Pose::walk:
    case Pose::run:
    case Pose::climb: return 6;
    case Pose::grabbed: return 4;
    case Pose::peek:
    case Pose::carry:
    case Pose::stretch: return 1;
    case Pose::dance: return 16;
    default: return 2;
    }
}

double RigPetArtist::headTop(Kind kind) const {
    // Held through the measuring too, so threads asking for the same kind at once draw it only
    // once.
    const std::scoped_lock lock(mutex_);
    auto& known = headTops_[static_cast<std::size_t>(kind)];
    if (known) return *known;
    // One pixel per art unit, the art space alone; the top of the middle columns is the head.
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter qp(&image);
        render::Rig::sitBody(kind, render::Painter(qp), render::RigPalette(kind, "#808080", true));
    }
    // 110 is the art's ground line and also means "not found yet": a body with no pixel in these
    // columns gives an anchor at the feet.
    double top = 110;
    for (int y = 0; y < 120 && top == 110; ++y)
        for (int x = 56; x <= 64; ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                top = y;
                break;
            }
    known = top;
    return top;
}

QPointF RigPetArtist::headgearAnchor(const render::PetLook& look, Pose, double pointSize) const {
    // Art y runs down and the anchor's y runs up. A head top of 20 at 100 points gives 100 * (110
    // - 20) / 120 = 75.
    return {0, pointSize * (110 - headTop(look.kind)) / 120};
}

} // namespace kobble::scene
