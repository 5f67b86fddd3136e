/*
 * Chooses and draws the art for a pose and frame. `draw` settles the palette, wraps the frame into
 * the pose's cycle and dispatches to art made for the undressed cat, to the generic poses here, or
 * to the front and side views. `reading` reduces a request to the values that matter to that
 * choice, so its rules must follow those of `draw` and `walk`: when a pose starts to use a mood it
 * ignored, both change. The drawing functions rely on getting a frame already wrapped by
 * `frameCount`.
 */
#include "render/pet/PetArtwork.hpp"

#include "render/look/HeadAnchors.hpp"
#include "render/paint/Painter.hpp"
#include "render/pet/Cycle.hpp"
#include "render/pet/Dressing.hpp"
#include "render/pet/FrontPoses.hpp"
#include "render/pet/SideView.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {
namespace {

using core::Kind;
using core::Mood;
using core::Pose;

// The body of the generic poses: the sitting rig, the face of `mood`, the outfit.
void body(const PetLook& look, Mood mood, const Painter& p, const RigPalette& c) {
    // The outfit goes last so that it lies over body and face.
    Rig::sitBody(look.kind, p, c);
    Rig::eyes(mood, p, c);
    Rig::mouth(mood, p, c);
    Dressing::dressed(look, p, c);
}

// Walking shows only the sad and angry faces; every other mood walks neutral.
Mood walkingMood(Mood mood) {
    return mood == Mood::sad || mood == Mood::angry ? mood : Mood::neutral;
}

void walk(const PetLook& look, Mood mood, int f, const Painter& p, const RigPalette& c) {
    const bool plainCat = look.kind == Kind::cat && look.outfit.empty();
    // A ride wins over everything, even the undressed cat's own walk, which takes no mood.
    // `faceView` counts only when neither applies.
    if (look.ride) {
        SideView::ride(look, *look.ride, walkingMood(mood), f, p, c);
    } else if (plainCat) {
        Rig::catWalk(p, c, f, 6);
    } else if (look.faceView) {
        FrontPoses::walk(look, walkingMood(mood), f, 6, p, c);
    } else {
        SideView::walk(look, walkingMood(mood), f, p, c);
    }
}

void clap(const PetLook& look, int f, const Painter& p, const RigPalette& c) {
    // Unlike in the other poses with cat art, a dressed cat keeps its own drawing here and gets
    // the outfit on top.
    if (look.kind == Kind::cat) {
        Rig::catClap(p, c, f);
        Dressing::dressed(look, p, c);
        return;
    }
    // Frame 1 hops 4 units up, as y grows downwards; frame 0 stays down and shows the clap marks.
    p.withTransform(Transform::translation(0, f == 1 ? -4 : 0), [&] { body(look, Mood::happy, p, c); });
    if (f == 0) {
        p.path("M29 75 L22 70 M28 84 L20 84 M91 75 L98 70 M92 84 L100 84",
               {.stroke = c.accent, .width = 3, .cap = LineCap::round});
    }
}

void grabbed(const PetLook& look, int f, const Painter& p, const RigPalette& c) {
    static constexpr std::array<double, 4> swing{0, 4, 0, -4};
    // `translated` prepends its step, so the pet first drops 8 units and then swings about (60,
    // 14). The table is indexed unchecked, so f must be 0 to 3.
    const Transform hold = rigstrokes::turnAbout(swing[static_cast<std::size_t>(f)], 60, 14).translated(0, 8);
    p.withTransform(hold, [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::startledEyes(p, c);
        p.path("M86 34 Q90 40 86 43 Q82 40 86 34 Z", {.fill = c.sweat});
        Dressing::dressed(look, p, c);
    });
    // Drawn last and outside the transform, so the hand stays still in front while the pet swings.
    Rig::hand(p, c, 6);
}

void sleep(const PetLook& look, int f, const Painter& p, const RigPalette& c) {
    // The height 110 stays put while the rest sinks and rises: y = 60 maps to 65 in frame 0 and to
    // 64 in frame 1. Across, the fixed point is x = 59.8, so the widening is nearly centred.
    const double s = f == 0 ? 0.90 : 0.92;
    // (x, y) to (1.04·(x − 2.3), 110 + s·(y − 110)).
    const Transform breathe{1.04, 0, 0, s, -1.04 * 2.3, 110 - s * 110};
    p.withTransform(breathe, [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::closedEyes(p, c);
        Dressing::dressed(look, p, c);
    });
    Rig::zzz(p, c, f);
}

void peek(const PetLook& look, Mood mood, const Painter& p, const RigPalette& c) {
    p.withTransform(Transform::translation(0, 23), [&] { body(look, mood, p, c); });
    // The paws are painted after the lowered body, over it, and keep their own height.
    for (const double x : {40.0, 80.0})
        p.ellipse(x, 98, 10, 7, {.fill = c.fur, .stroke = c.ink, .width = 3});
    p.path("M37 95 V100 M43 95 V100 M77 95 V100 M83 95 V100",
           {.stroke = c.ink, .width = 1.6, .cap = LineCap::round});
}

void fly(const PetLook& look, Mood mood, int f, const Painter& p, const RigPalette& c) {
    const bool winged = look.kind == Kind::owl || look.kind == Kind::duck || look.kind == Kind::parrot;
    if (winged) {
        const double w = f == 0 ? 39 : 61;
        const double lift = f == 0 ? -38 : 16;
        const RGB fill = look.kind == Kind::duck ? c.fur : c.shade;
        const auto wing = [&](double cx, double turn, double px) {
            p.ellipse(cx, w + 9, 21, 9,
                      {.fill = fill,
                       .stroke = c.ink,
                       .width = 2.5,
                       .transform = rigstrokes::turnAbout(turn, px, 66)});
        };
        // Left and right mirror each other about x = 60 (centres 18 and 102, pivots 34 and 86),
        // which is why the turn changes sign. Drawn before the body, the wings lie behind it.
        wing(18, lift, 34);
        wing(102, -lift, 86);
        p.withTransform(Transform::translation(0, -4), [&] { body(look, mood, p, c); });
        return;
    }
    // Other kinds get smaller white wings, mirrored in the same way, and the body is not raised.
    const double a = f == 0 ? -12 : 8;
    p.ellipse(
        22, 62, 14, 7,
        {.fill = c.white, .stroke = c.ink, .width = 2.5, .transform = rigstrokes::turnAbout(a, 34, 66)});
    p.ellipse(
        98, 62, 14, 7,
        {.fill = c.white, .stroke = c.ink, .width = 2.5, .transform = rigstrokes::turnAbout(-a, 86, 66)});
    body(look, mood, p, c);
}

void carry(const PetLook& look, Mood mood, const Painter& p, const RigPalette& c) {
    body(look, mood, p, c);
    // Painted after `body`, so the load lies in front of the outfit too.
    p.rect(46, 80, 28, 20, {.rx = 3, .fill = RGB::opaque(0xE0B47A), .stroke = c.ink, .width = 2.5});
    p.path("M46 87 H74", {.stroke = RGB::opaque(0xB98A4E), .width = 2});
}

} // namespace

// `walk` passes 6 on as a literal and `grabbed` holds four angles, so changing either count means
// changing those as well.
int PetArtwork::frameCount(Pose pose) {
    switch (pose) {
    case Pose::walk:
    case Pose::run:
    case Pose::climb:
        return 6;
    case Pose::grabbed:
        return 4;
    case Pose::peek:
    case Pose::carry:
    case Pose::stretch:
        return 1;
    case Pose::dance:
        return 16;
    default:
        return 2;
    }
}

double PetArtwork::canvasPoints(double pointSize) {
    return pointSize * canvasUnits / 120;
}

// Measures up from y = 110 to the head top, with `pointSize` covering 120 units: a head top at 22
// and a size of 60 give 44.
double PetArtwork::headTopHeight(Kind kind, double pointSize) {
    return pointSize * (110 - HeadAnchors::of(kind).headTop) / 120;
}

PetArtwork::Reading PetArtwork::reading(PetLook look, Pose pose, Mood mood, int frame) {
    // Negative counters become valid frames too: in the 6-frame walk, -1 becomes 5 and 13 becomes
    // 1.
    int f = cycleFrame(frame, frameCount(pose));
    const bool plainCat = look.kind == Kind::cat && look.outfit.empty();
    switch (pose) {
    case Pose::walk:
        // Follows the branch order of `walk`, which settles on the ride or the cat art before it
        // looks at `faceView`; the flag cannot change the choice in these cases.
        if (look.ride || plainCat) look.faceView = false;
        mood = plainCat && !look.ride ? Mood::neutral : walkingMood(mood);
        break;
    case Pose::peek:
        // `catPeek` takes no mood, so all moods of the undressed cat give the same picture.
        if (plainCat) mood = Mood::neutral;
        break;
    // Drawn with their own face, or with none.
    case Pose::clap:
    case Pose::grabbed:
    case Pose::sleep:
    case Pose::fight:
    case Pose::box:
    case Pose::stretch:
    case Pose::standoff:
    case Pose::teeter:
    case Pose::dizzy:
        mood = Mood::neutral;
        break;
    default:
        break;
    }
    // Among the functions here only `walk` chooses by this flag.
    if (pose != Pose::walk) look.faceView = false;
    // The sitting body stands still through its two frames.
    if (pose == Pose::sit) f = 0;
    return {std::move(look), mood, f};
}

void PetArtwork::draw(const PetLook& look, Pose pose, Mood mood, int frame, const Painter& p, bool silhouette,
                      const RigPalette* palette) {
    // A given palette wins outright; fur and silhouette then play no part in the colours chosen
    // here.
    const RigPalette c = palette ? *palette : RigPalette(look.kind, look.fur, silhouette);
    const int f = cycleFrame(frame, frameCount(pose));
    const bool plainCat = look.kind == Kind::cat && look.outfit.empty();
    switch (pose) {
    case Pose::sit:
        body(look, mood, p, c);
        break;
    case Pose::walk:
        walk(look, mood, f, p, c);
        break;
    case Pose::clap:
        clap(look, f, p, c);
        break;
    case Pose::grabbed:
        // An outfit rules out the cat art here and in the next two poses: those functions take no
        // look, so they could not draw it.
        plainCat ? Rig::catGrabbed(p, c, f) : grabbed(look, f, p, c);
        break;
    case Pose::sleep:
        plainCat ? Rig::catSleep(p, c, f) : sleep(look, f, p, c);
        break;
    case Pose::peek:
        plainCat ? Rig::catPeek(p, c) : peek(look, mood, p, c);
        break;
    case Pose::fight:
        p.withTransform(Transform::translation(f == 0 ? -1.5 : 1.5, 0),
                        [&] { body(look, Mood::angry, p, c); });
        break;
    case Pose::fly:
        fly(look, mood, f, p, c);
        break;
    case Pose::carry:
        carry(look, mood, p, c);
        break;
    case Pose::box:
        // The box depends on neither look nor mood: it has no label, and the peeking eyes are
        // always on.
        FrontPoses::box(std::nullopt, true, f, p, c);
        break;
    case Pose::stretch:
        p.withTransform(rigstrokes::scaledAboutFeet(1.12, 0.86), [&] { body(look, Mood::happy, p, c); });
        break;
    case Pose::hang:
        FrontPoses::hang(look, mood, f, p, c);
        break;
    case Pose::standoff:
        FrontPoses::standoff(look, f, p, c);
        break;
    case Pose::jump:
        FrontPoses::jump(look, mood, f, p, c);
        break;
    case Pose::teeter:
        FrontPoses::teeter(look, f, p, c);
        break;
    case Pose::dizzy:
        FrontPoses::dizzy(look, f, p, c);
        break;
    case Pose::run:
        SideView::run(look, mood, f, p, c);
        break;
    case Pose::climb:
        SideView::climb(look, mood, f, p, c);
        break;
    case Pose::dance:
        SideView::dance(look, mood, f, p, c);
        break;
    }
}

} // namespace kobble::render
