#pragma once

#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <optional>
#include <string_view>

namespace kobble::ui {

class VisitorsSurroundings;

// Serves the visitors window's pictures at the size asked: "door/<stray id>/<w>x<h>" (the stray
// on its step), "bowl/<0|1>" (empty or filled), "stage/<0|1 dimmed>/<w>x<h>/<pet id>,..." (the
// show stage with its performers), "stray/<stray id>" and "pet/<pet id>/<mood>" (round avatars),
// "frog/<fur without #>" (the golden frog sitting).
// What it cannot find draws as a transparent square.
class VisitorPictures final : public QQuickImageProvider {
public:
    static constexpr const char* id = "visitors";

    // `looks` outlives the pictures.
    explicit VisitorPictures(const VisitorsSurroundings& looks) : QQuickImageProvider(QQuickImageProvider::Image), looks_(looks) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    const VisitorsSurroundings& looks_;
};

} // namespace kobble::ui
