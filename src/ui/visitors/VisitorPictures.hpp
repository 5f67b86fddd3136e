#pragma once

#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::ui {

// Serves the visitors window's pictures at the size asked: "door/<stray id>/<w>x<h>" (the stray
// on its step), "bowl/<0|1>" (empty or filled), "stage/<0|1 dimmed>/<w>x<h>/<pet id>,..." (the
// show stage with its performers), "stray/<stray id>" and "pet/<pet id>/<mood>" (round avatars),
// "frog/<fur without #>" (the golden frog sitting).
// What it cannot find draws as a transparent square.
class VisitorPictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "visitors";
    struct Find {
        std::function<std::optional<render::PetLook>(std::string_view strayId)> stray;
        std::function<std::optional<render::PetLook>(std::string_view petId)> pet;
    };

    explicit VisitorPictures(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
