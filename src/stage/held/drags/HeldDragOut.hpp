#pragma once

#include "stage/geometry/DisplayInfo.hpp"

#include <QImage>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// What a held thing gives the application it is dragged into: a text, a picture or files.
struct HeldDragItems {
    std::optional<std::string> text;
    bool concealed = false; // a secret, marked for password managers as on the clipboard
    std::optional<std::vector<std::uint8_t>> png;
    std::vector<std::string> files; // absolute paths
    bool empty() const { return !text && !png && files.empty(); }
    bool operator==(const HeldDragItems&) const = default;
};

// Drags from the stage into other applications, with the desktop's drag and drop. Copy only.
class HeldDragOut {
public:
    virtual ~HeldDragOut() = default;
    // Starts a drag on `display` showing `image` over `square` (stage points), while the mouse
    // button that pressed is still down; `ended` hears whether a program took the drop.
    virtual void drag(const HeldDragItems& items, const QImage& image, QRectF square, DisplayID display,
                      std::function<void(bool accepted)> ended) = 0;
};

} // namespace kobble::stage
