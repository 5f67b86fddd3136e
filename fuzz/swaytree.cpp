// sway's layout tree, read as the stage on the layer shell reads other applications' windows.

#include "FuzzCheck.hpp"
#include "platform/wayland/SwayTree.hpp"

#include <cmath>

namespace {

bool within(double value, double bound) { return std::isfinite(value) && std::abs(value) <= bound; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const QByteArray tree(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Each window the stage takes has a frame it can stand pets on and measure.
    for (const auto& window : platform::SwayTree::windows(tree, 4242)) {
        const QRectF& frame = window.frame;
        const double bound = platform::SwayTree::maxCoordinate;
        fuzz::require(within(frame.x(), bound) && within(frame.y(), bound) && within(frame.width(), bound) &&
                          within(frame.height(), bound),
                      "a window's frame is finite and bounded");
        fuzz::require(frame.width() > 0 && frame.height() > 0, "a window's frame is not empty");
    }
    return 0;
}
