#pragma once

#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::ui {

// Serves "image://beats/<pet id>/<mood>/<sit|sleep>" to the recap's cards: the pet as the
// episode shows it, in the beat's mood and pose, filling the square it is asked for. A pet
// without a look, or a path that names no mood or pose, gives a transparent square.
class BeatPictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "beats";
    using Find = std::function<std::optional<render::PetLook>(std::string_view petId)>;

    explicit BeatPictures(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
