#include "share/VideoSource.hpp"

namespace kobble::share {

VideoSource::~VideoSource() = default;

std::expected<void, std::string> checkVideoBounds(QSize size, int frames, std::size_t samples) {
    const auto evenWithin = [](int side, int most) { return side >= 2 && side <= most && side % 2 == 0; };
    if (!evenWithin(size.width(), VideoSource::maxSize.width()) ||
        !evenWithin(size.height(), VideoSource::maxSize.height()))
        return std::unexpected("This video's picture size cannot be written");
    if (frames < 0 || frames > VideoSource::maxFrames || samples > std::size_t{VideoSource::maxSamples})
        return std::unexpected("This video is longer than 20 seconds");
    return {};
}

} // namespace kobble::share
