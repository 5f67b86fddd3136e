#pragma once

#include "render/look/PetLook.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>

namespace kobble::ui {

// Serves "image://portrait/<anything>" to the update window: the first pet out on the desktop
// sitting sadly, or an orange cat when none is out. The path only makes the view ask again.
class UpdatePortrait final : public QQuickImageProvider {
public:
    static constexpr const char* id = "portrait";
    using FirstOut = std::function<std::optional<render::PetLook>()>;

    explicit UpdatePortrait(FirstOut firstOut)
        : QQuickImageProvider(QQuickImageProvider::Image), firstOut_(std::move(firstOut)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

    // Who sits for it: the pet out, else the cat with fur "#F2994A".
    static render::PetLook sitter(std::optional<render::PetLook> out);
    static QImage portrait(const render::PetLook& look, int pixels);

private:
    FirstOut firstOut_;
};

} // namespace kobble::ui
