#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/RGB.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::ui {

// A pet as its round avatar shows it: its look, its mood and the pale tint of its disc.
struct AvatarPet {
    render::PetLook look;
    core::Mood mood = core::Mood::neutral;
    render::RGB tint;
};

// The avatar square of `pixels`: the tinted disc, the pet sitting low in it (78 % of the side,
// moved down 6 %), both clipped to the circle.
QImage petAvatar(const AvatarPet& pet, int pixels);

// Serves "image://pets/<pet id>" to QML: the pet's avatar as it is now, transparent for a pet
// that is gone.
class PetAvatars final : public QQuickImageProvider {
public:
    static constexpr const char* id = "pets";
    using Find = std::function<std::optional<AvatarPet>(std::string_view petId)>;

    explicit PetAvatars(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
