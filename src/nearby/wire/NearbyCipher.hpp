#pragma once

#include "nearby/wire/NearbyWire.hpp"

#include <cstdint>
#include <expected>
#include <limits>
#include <span>

namespace kobble::nearby {

// One connection's authenticated cipher: ChaCha20-Poly1305 with one key and one message counter per
// direction, the nonce four zero bytes and then the counter, big-endian. A sealed message is the
// ciphertext and then its 16-byte tag, with no associated data; messages open only in the order
// they were sealed. Its keys are wiped when it goes.
class NearbyCipher {
public:
    // The counter no message is sealed or opened with: a direction that reaches it has nothing left
    // to send or accept without reusing a nonce, and refuses with `closed` from then on.
    static constexpr std::uint64_t exhausted = std::numeric_limits<std::uint64_t>::max();

    NearbyCipher(const SymmetricKey& sendKey, const SymmetricKey& receiveKey, std::uint64_t sent = 0,
                 std::uint64_t received = 0)
        : sendKey_(sendKey), receiveKey_(receiveKey), sent_(sent), received_(received) {}
    NearbyCipher(const NearbyCipher&) = default;
    NearbyCipher& operator=(const NearbyCipher&) = default;
    ~NearbyCipher();

    // `closed` at the `exhausted` counter.
    [[nodiscard]] static std::expected<Bytes, NearbyError>
    seal(std::span<const std::uint8_t> plain, const SymmetricKey& key, std::uint64_t counter);
    // `decryptFailed` for anything that does not open under this key and counter; `closed` at the
    // `exhausted` counter.
    [[nodiscard]] static std::expected<Bytes, NearbyError>
    open(std::span<const std::uint8_t> sealed, const SymmetricKey& key, std::uint64_t counter);

    // The static forms with this direction's key and counter; the counter moves on success only,
    // so a tampered or replayed message does not shift the sequence.
    [[nodiscard]] std::expected<Bytes, NearbyError> seal(std::span<const std::uint8_t> plain);
    [[nodiscard]] std::expected<Bytes, NearbyError> open(std::span<const std::uint8_t> sealed);

    std::uint64_t sent() const { return sent_; }
    std::uint64_t received() const { return received_; }

private:
    SymmetricKey sendKey_;
    SymmetricKey receiveKey_;
    std::uint64_t sent_;
    std::uint64_t received_;
};

} // namespace kobble::nearby
