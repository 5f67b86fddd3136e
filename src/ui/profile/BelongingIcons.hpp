#pragma once

#include "render/belongings/BelongingIcon.hpp"

#include <QQuickImageProvider>

#include <functional>
#include <optional>
#include <string_view>

namespace kobble::ui {

// Serves "image://belongings/<belonging id>[/...]": a household belonging drawn in its colours
// and condition, at the size asked. Transparent for a thing that is gone.
class BelongingIcons final : public QQuickImageProvider {
public:
    static constexpr const char* id = "belongings";
    using Find = std::function<std::optional<render::BelongingIcon>(std::string_view belonging)>;

    explicit BelongingIcons(Find find) : QQuickImageProvider(QQuickImageProvider::Image), find_(std::move(find)) {}
    QImage requestImage(const QString& path, QSize* size, const QSize& requestedSize) override;

private:
    Find find_;
};

} // namespace kobble::ui
