#include "protocol/delivery/Signatures.hpp"

#include "core/crypto/Digest.hpp"
#include "protocol/json/WireText.hpp"

namespace kobble::protocol {

std::string prekeySignedMessage(std::string_view household, std::string_view id, std::string_view key,
                                std::int64_t until) {
    return json::joinedLines({kPrekeyContext, household, id, key, std::to_string(until)});
}

std::string envelopeSignedMessage(std::string_view from, std::string_view to, std::string_view nonce,
                                  std::int64_t sent, std::span<const std::uint8_t> script) {
    return json::joinedLines(
        {kEnvelopeContext, from, to, nonce, std::to_string(sent), core::crypto::sha256Hex(script)});
}

} // namespace kobble::protocol
