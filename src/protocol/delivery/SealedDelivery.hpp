#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kobble::protocol {

// A delivery sealed end to end as it travels: the members the service routes, limits and expires
// by in the clear, the sealed envelope opaque, the binary members in standard base64. Times are
// seconds since 1970.
struct SealedDelivery {
    static constexpr std::int64_t version = 2;
    // The first line of the HPKE info and of the sender's signed message.
    static constexpr std::string_view context = "KOBBLE-DELIVERY-E2E-2";

    std::string ciphertext;
    std::string enc;
    std::int64_t expires = 0;
    std::string from;
    std::string key;
    std::string nonce;
    std::string pass;
    std::int64_t sent = 0;
    std::string signature;
    std::string to;
    std::int64_t v = version;

    bool operator==(const SealedDelivery&) const = default;

    // The one form both ends take: compact JSON, the members in byte order of their keys. A
    // receiver drops any other spelling, so the service keeps none.
    [[nodiscard]] std::string text() const;

    template <class Self = SealedDelivery>
    static constexpr auto fields() {
        return core::fields(core::field("ciphertext", &Self::ciphertext), core::field("enc", &Self::enc),
                            core::field("expires", &Self::expires), core::field("from", &Self::from),
                            core::field("key", &Self::key), core::field("nonce", &Self::nonce),
                            core::field("pass", &Self::pass), core::field("sent", &Self::sent),
                            core::field("sig", &Self::signature), core::field("to", &Self::to),
                            core::field("v", &Self::v));
    }
};

// The HPKE info, and the associated data of the sealed envelope: the context, from, to, nonce,
// sent, expires and key, joined by line feeds.
[[nodiscard]] std::string sealedDeliveryInfo(std::string_view from, std::string_view to,
                                             std::string_view nonce, std::int64_t sent, std::int64_t expires,
                                             std::string_view key);

// What the sender signs: the info, then `enc` in standard base64 and the lower-case hex SHA-256 of
// the ciphertext's bytes and of the pass, each on a line of its own: it binds every member.
[[nodiscard]] std::string sealedDeliverySignedMessage(std::string_view info, std::string_view encBase64,
                                                      std::span<const std::uint8_t> ciphertext,
                                                      std::string_view pass);

} // namespace kobble::protocol

KOBBLE_CODEC(kobble::protocol::SealedDelivery);
