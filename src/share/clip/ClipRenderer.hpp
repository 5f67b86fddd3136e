#pragma once

#include "audio/names/SoundEffect.hpp"
#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "render/look/PetLook.hpp"
#include "share/VideoSource.hpp"
#include "share/cards/EpisodeCardData.hpp"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPointF;

namespace kobble::share {

// One episode as a short vertical video: a title card with the day, the title and the stars, a
// scene for each of the first four beats in which the beat's pets act on a drawn desktop under
// the beat's tag and text, and an end card with the product's name, the link line and three of
// the cast clapping; each part with its sound. 15 s long, 18.1 s with four scenes.
//
// Immutable once made, so the writer may paint it on its own queue. Frames are laid out with the
// origin at the bottom-left corner and y upward, one unit a pixel.
class ClipRenderer final : public VideoSource {
public:
    struct Cast {
        render::PetLook look;
        std::string name;
    };
    struct Beat {
        std::string tag;
        std::string text;
        std::vector<int> actors; // indexes into the cast
    };
    struct Scene {
        std::string tag; // "HEIST": shown as the chip, translated
        std::string text;
        std::vector<int> actors;
        std::optional<audio::SoundEffect> effect;
    };
    struct Cue {
        double time; // seconds
        audio::SoundEffect effect;
        friend bool operator==(const Cue&, const Cue&) = default;
    };
    // What a moment of the clip shows.
    struct Shot {
        enum class Part { title, scene, end };
        Part part = Part::title;
        int scene = 0;    // for a scene: which
        double local = 0; // for a scene: seconds since it began
        double alpha = 1; // for the title and the end card: how far their texts have faded in
        friend bool operator==(const Shot&, const Shot&) = default;
    };

    static constexpr QSize size{1080, 1920};
    static constexpr int fps = framesPerSecond;
    static constexpr std::size_t maxScenes = 4;
    // The first two pets of a scene walk in over its first 0.6 s.
    static constexpr double walkSeconds = 0.6;
    // The window's top edge and the dock's, where the pets stand.
    static constexpr double windowTop = 1280;
    static constexpr double floor = 250;

    // Keeps the first four beats as scenes; later beats are neither drawn nor heard.
    ClipRenderer(EpisodeCardData card, std::vector<Cast> cast, const std::vector<Beat>& beats);

    const EpisodeCardData& card() const { return card_; }
    const std::vector<Cast>& cast() const { return cast_; }
    const std::vector<Scene>& scenes() const { return scenes_; }

    // 2 s of title, 3.4 s a scene and 2.5 s of end card, within 15 to 20 s.
    double duration() const;
    // How long each scene lasts: the stretch between the title and the end card, shared out.
    double slot() const;
    Shot shotAt(double time) const;

    // The sound a scene of `tag` makes.
    static audio::SoundEffect effectFor(std::string_view tag);
    // How the `actor`th drawn pet (0 to 2) of a scene tagged `tag` stands and feels `local` s in.
    static core::Pose actorPose(std::string_view tag, int actor, double local);
    static core::Mood actorMood(std::string_view tag, int actor);

    // The effects in the order they start.
    std::vector<Cue> soundTimeline() const;

    QSize videoSize() const override { return size; }
    int frameCount() const override;
    void drawFrame(QImage& picture, int frame) override;
    std::vector<float> mixedAudio() const override;

    // Paints the moment `time` seconds into the clip over the whole frame.
    void drawFrame(QPainter& painter, double time) const;

private:
    void drawBackdrop(QPainter& painter) const;
    void drawTitle(QPainter& painter, double alpha) const;
    void drawScene(QPainter& painter, const Scene& scene, double local) const;
    void drawEnd(QPainter& painter, double alpha) const;
    void drawChip(QPainter& painter, const QString& text, QPointF centre, double alpha) const;

    EpisodeCardData card_;
    std::vector<Cast> cast_;
    std::vector<Scene> scenes_;
};

} // namespace kobble::share
