#pragma once

#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::ui {

// A pet drawn as the art draws it: its look, the mood it shows and its pose (sitting unless
// told otherwise).
struct PortraitPet {
    render::PetLook look;
    core::Mood mood = core::Mood::neutral;
    core::Pose pose = core::Pose::sit;
};

// The portrait square of `pixels`: the pet filling it, with no disc behind.
QImage petPortrait(const PortraitPet& pet, int pixels);

// Serves "image://portraits/<pet id>[/...]" (a household pet as it is now) and
// "image://portraits/look/<kind>/<fur without #>/<mood>" (a plain look, as the adopt view shows
// kinds and coats). Views ask at their size times the screen's pixel ratio; an unknown pet or look
// gives a transparent square.
class PetPortraits final : public QQuickImageProvider {
public:
    static constexpr const char* id = "portraits";
    using Find = std::function<std::optional<PortraitPet>(std::string_view petId)>;

    explicit PetPortraits(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

    // The plain look a "look/..." path names; none for a kind, fur or mood it does not name.
    static std::optional<PortraitPet> plainLook(const QString& path);

private:
    Find find_;
};

} // namespace kobble::ui
