#pragma once

#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/Point.hpp"

#include <QImage>
#include <optional>
#include <string>

namespace kobble::render {

class Painter;
struct RigPalette;

// The one entry through which everything that shows a pet draws it: one frame of a look in a
// pose and mood, in the 120 by 120 art space (a standing pet centred on x 60, feet on y 110), as
// painter calls, a bitmap or an SVG document. Pure: the same arguments always give the same
// picture, and nothing is kept between calls, so any thread may draw.
struct PetArtwork {
    PetArtwork() = delete;

    // The padded canvas around the art space: 140 units, 10 on every side.
    static constexpr double canvasUnits = 140;
    static constexpr double padding = 10;
    // Height of the feet above the canvas bottom, as a fraction of the canvas (20 / 140).
    static constexpr double footAnchorY = 20.0 / 140.0;
    // How far a hanging pet reaches, as a fraction of its height.
    static constexpr double hangReach = 0.9;
    // The largest bitmap side `image` and `boxImage` make, in pixels.
    static constexpr int maxImagePixels = 4096;

    // Frames in one cycle of `pose`; a frame counter is taken modulo this.
    static int frameCount(core::Pose pose);
    // The side in points of the padded canvas of a pet whose art space is `pointSize` points.
    static double canvasPoints(double pointSize);
    // Height in points of the top of the head of `kind` above its feet.
    static double headTopHeight(core::Kind kind, double pointSize);

    // Where headgear added to a sprite as separate nodes sits: the top of the head as `pose` draws
    // it (front view, side view or the cat's walking rig), in points from the bottom centre of the
    // pet (art point (60, 110)), x to the right and y upward.
    static Point headgearAnchor(const PetLook& look, core::Pose pose, double pointSize);

    // What a drawing reads of its look, mood and frame. Many poses draw one face whatever the mood,
    // a walk folds every mood but sad and angry into neutral, some poses draw every frame alike,
    // and only a walk on foot shows `faceView`.
    struct Reading {
        PetLook look;
        core::Mood mood;
        int frame;

        friend bool operator==(const Reading&, const Reading&) = default;
    };
    // The arguments reduced to what `pose` reads, so that two sets that draw alike reduce to the
    // same: `draw` with the reading's look, mood and frame paints what it paints with the original
    // ones, in every palette.
    static Reading reading(PetLook look, core::Pose pose, core::Mood mood, int frame);

    // Draws frame `frame` (any integer; taken modulo the pose's frame count) of `look`. Without a
    // palette the look's own is built, as a flat silhouette when `silhouette` is set.
    static void draw(const PetLook& look, core::Pose pose, core::Mood mood, int frame, const Painter& painter,
                     bool silhouette = false, const RigPalette* palette = nullptr);

    // The padded canvas as a premultiplied ARGB bitmap ceil(pointSize × 140 / 120 × scale) pixels
    // square, mirrored left to right when `flipped`; none when that side is not between 1 and
    // maxImagePixels.
    static std::optional<QImage> image(const PetLook& look, core::Pose pose, core::Mood mood, int frame,
                                       double pointSize, double scale, bool flipped = false,
                                       bool silhouette = false);
    // The box a pet hides in, with the owner's name on it when given and the look's eyes peeking
    // over the rim; the same canvas as `image`, never mirrored. The label is text, so a name needs a
    // QGuiApplication.
    static std::optional<QImage> boxImage(const std::optional<std::string>& name, const PetLook& look,
                                          int frame, double pointSize, double scale);
    // The padded canvas as one SVG document on one line. A title makes the picture accessible
    // ("img" role); without one it is hidden from assistive technology. `clipped` off exports body
    // garments unclipped.
    static std::string svg(const PetLook& look, core::Pose pose, core::Mood mood, int frame,
                           bool flipped = false, const std::optional<std::string>& title = std::nullopt,
                           bool clipped = true);
};

} // namespace kobble::render
