#include "core/crypto/Random.hpp"

#include "core/crypto/OpenSslHandles.hpp"
#include "core/text/Hex.hpp"

#include <algorithm>
#include <openssl/rand.h>
#include <vector>

namespace kobble::core::crypto {

bool randomBytes(std::span<std::uint8_t> out) {
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t piece = std::min(out.size() - done, openssl::kIntMax);
        if (RAND_bytes(out.data() + done, static_cast<int>(piece)) != 1) {
            std::fill(out.begin(), out.end(), std::uint8_t{0});
            return false;
        }
        done += piece;
    }
    return true;
}

std::string randomHex(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    if (!randomBytes(bytes)) return {};
    return lowerHex(bytes);
}

} // namespace kobble::core::crypto
