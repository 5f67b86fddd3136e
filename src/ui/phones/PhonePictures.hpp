#pragma once

#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"
#include "ui/panel/PetAvatars.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>

namespace kobble::ui {

// The pets as the phones show them, where the look or the mood is not the pet's own now. Serves
// "image://phones/selfie/<post id>[/...]": the selfie's author on its disc, happy, in the outfit
// the selfie was taken in (else the one it wears); and "image://phones/wallpaper/<pet id>/<mood>[/...]":
// the pet sitting in that mood, as a wallpaper draws the owner and its friends. Anything else, and
// a post or pet that is gone, gives a transparent square.
class PhonePictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "phones";
    struct Find {
        std::function<std::optional<AvatarPet>(const core::Uuid& post)> selfie;
        std::function<std::optional<render::PetLook>(const core::Uuid& pet)> look;
    };

    explicit PhonePictures(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
