/*
 * Fills each read from the queue and reports the full size, so the sink sees no end.
 */
#include "audio/qt/QueueDevice.hpp"

#include <span>

namespace kobble::audio {

qint64 QueueDevice::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) return 0;
    queue_.read(std::span(reinterpret_cast<std::byte*>(data), static_cast<std::size_t>(maxSize)));
    return maxSize;
}

} // namespace kobble::audio
