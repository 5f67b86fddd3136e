#pragma once

#include "nearby/wire/NearbyWire.hpp"

#include <cstddef>
#include <expected>
#include <span>
#include <vector>

namespace kobble::nearby {

// Cuts a connection's byte stream back into frame payloads. It holds only what has arrived of the
// frame in progress, never more than one frame's worth beyond the read that brought it.
class NearbyFrameReader {
public:
    // `limit` is the largest payload accepted, never above `NearbyWire::maxFrame`.
    explicit NearbyFrameReader(std::size_t limit);

    // Adds `bytes` and gives the payloads now complete, in arrival order. A header announcing more
    // than the limit is `tooLarge` at once, before its payload comes; the header then stays at the
    // front, so every later call refuses too (the frames before it in the same call are gone).
    [[nodiscard]] std::expected<std::vector<Bytes>, NearbyError> append(std::span<const std::uint8_t> bytes);

    std::size_t limit() const { return limit_; }
    std::size_t buffered() const { return buffer_.size(); }

private:
    Bytes buffer_;
    std::size_t limit_;
};

} // namespace kobble::nearby
