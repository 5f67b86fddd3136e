#pragma once

#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <optional>
#include <string_view>

namespace kobble::ui {

// How the visitors window's pictures draw a stray and a pet, by id; none for one not found.
class VisitorLooks {
public:
    virtual ~VisitorLooks();
    virtual std::optional<render::PetLook> stray(std::string_view strayId) const = 0;
    virtual std::optional<render::PetLook> pet(std::string_view petId) const = 0;
};

// Serves the visitors window's pictures at the size asked: "door/<stray id>/<w>x<h>" (the stray
// on its step), "bowl/<0|1>" (empty or filled), "stage/<0|1 dimmed>/<w>x<h>/<pet id>,..." (the
// show stage with its performers), "stray/<stray id>" and "pet/<pet id>/<mood>" (round avatars),
// "frog/<fur without #>" (the golden frog sitting).
// What it cannot find draws as a transparent square.
class VisitorPictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "visitors";

    // `looks` outlives the pictures.
    explicit VisitorPictures(const VisitorLooks& looks) : QQuickImageProvider(QQuickImageProvider::Image), looks_(looks) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    const VisitorLooks& looks_;
};

} // namespace kobble::ui
