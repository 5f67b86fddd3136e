#pragma once

#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"
#include "ui/panel/PetAvatars.hpp"

#include <QQuickImageProvider>

#include <optional>

namespace kobble::ui {

// How the phones' pictures draw a selfie's author and a pet; none for a post or pet that is gone.
class PhoneLooks {
public:
    virtual ~PhoneLooks();
    // The selfie's author on its disc, in the outfit the selfie was taken in.
    virtual std::optional<AvatarPet> selfie(const core::Uuid& post) const = 0;
    virtual std::optional<render::PetLook> look(const core::Uuid& pet) const = 0;
};

// The pets as the phones show them, where the look or the mood is not the pet's own now. Serves
// "image://phones/selfie/<post id>[/...]": the selfie's author on its disc, happy, in the outfit
// the selfie was taken in (else the one it wears); and "image://phones/wallpaper/<pet id>/<mood>[/...]":
// the pet sitting in that mood, as a wallpaper draws the owner and its friends. Anything else, and
// a post or pet that is gone, gives a transparent square.
class PhonePictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "phones";

    // `looks` outlives the pictures.
    explicit PhonePictures(const PhoneLooks& looks) : QQuickImageProvider(QQuickImageProvider::Image), looks_(looks) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    const PhoneLooks& looks_;
};

} // namespace kobble::ui
