/*
 * Produces the exact texts of a sealed delivery: its JSON form, the info that binds its routing
 * members, and the message its sender signs. The info is the opening part of the signed message.
 */
#include "protocol/delivery/SealedDelivery.hpp"

#include "core/crypto/Digest.hpp"
#include "protocol/json/ObjectWriter.hpp"
#include "protocol/json/WireText.hpp"

namespace kobble::protocol {

std::string SealedDelivery::text() const {
    std::string out;
    {
        // The inner block ends the writer's life before `out` is returned.
        json::ObjectWriter object(out);
        // The calls themselves set the byte order of the keys, so a new member must go in its
        // sorted place: "sent" precedes "sig" because 'e' sorts before 'i'.
        object.text("ciphertext", ciphertext);
        object.text("enc", enc);
        object.integer("expires", expires);
        object.text("from", from);
        object.text("key", key);
        object.text("nonce", nonce);
        object.text("pass", pass);
        object.integer("sent", sent);
        object.text("sig", signature);
        object.text("to", to);
        object.integer("v", v);
    }
    return out;
}

std::string sealedDeliveryInfo(std::string_view from, std::string_view to, std::string_view nonce,
                               std::int64_t sent, std::int64_t expires, std::string_view key) {
    return json::joinedLines(
        {SealedDelivery::context, from, to, nonce, std::to_string(sent), std::to_string(expires), key});
}

std::string sealedDeliverySignedMessage(std::string_view info, std::string_view encBase64,
                                        std::span<const std::uint8_t> ciphertext, std::string_view pass) {
    // `info` from `sealedDeliveryInfo` already holds seven lines, so these three make ten.
    return json::joinedLines(
        {info, encBase64, core::crypto::sha256Hex(ciphertext), core::crypto::sha256Hex(pass)});
}

} // namespace kobble::protocol
