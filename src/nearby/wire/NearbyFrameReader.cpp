/*
 * Stream bytes gather in one buffer, and append cuts out each payload whose two-byte length and
 * body have both arrived, leaving a partial frame for the next call.
 */
#include "nearby/wire/NearbyFrameReader.hpp"

#include <algorithm>

namespace kobble::nearby {

NearbyFrameReader::NearbyFrameReader(std::size_t limit) : limit_(std::min(limit, NearbyWire::maxFrame)) {}

std::expected<std::vector<Bytes>, NearbyError>
NearbyFrameReader::append(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    std::vector<Bytes> frames;
    std::size_t start = 0;
    bool refused = false;
    while (buffer_.size() - start >= 2) {
        const std::size_t length = std::size_t(buffer_[start]) << 8 | buffer_[start + 1];
        if (length > limit_) {
            refused = true;
            break;
        }
        // With 00 03 41 42 buffered, 4 is less than 3 + 2, so these bytes wait for the next call.
        // A length of zero passes and yields an empty payload.
        if (buffer_.size() - start < length + 2) break;
        const auto payload = buffer_.begin() + std::ptrdiff_t(start + 2);
        frames.emplace_back(payload, payload + std::ptrdiff_t(length));
        start += length + 2;
    }
    // The frames taken leave the buffer in one move rather than one each.
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(start));
    if (refused) return std::unexpected(NearbyError::tooLarge);
    return frames;
}

} // namespace kobble::nearby
