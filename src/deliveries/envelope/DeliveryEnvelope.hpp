#pragma once

#include "core/text/Base64.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstdint>
#include <expected>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kobble::deliveries {

// How this client holds a special delivery's envelope: the canonical script bytes and the
// signature's bytes, with what it does with them. Plain value: nothing here reads a clock or a key
// store; the readers accept only the text `text()` writes.
template <class Envelope>
struct EnvelopeBytes {
    using Binary = core::Bytes;

    // The first line of the signed message.
    static constexpr std::string_view context = protocol::kEnvelopeContext;
    static constexpr std::size_t maxBytes = 3072;
    // The latest time of sending a reader accepts, in seconds since 1970.
    static constexpr std::int64_t latestTime = 99'999'999'999;

    static constexpr std::string_view hex = "0123456789abcdef";
    static constexpr std::string_view idCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
    static constexpr std::string_view base64Characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

    bool operator==(const EnvelopeBytes&) const = default;

    // Six lines joined by line feeds: the context, from, to, nonce, sent and the SHA-256 of the
    // script bytes in lower-case hex.
    static std::string signedMessage(std::string_view from, std::string_view to, std::string_view nonce,
                                     std::int64_t sent, std::span<const std::uint8_t> script);
    std::string signedMessage() const;

    // 16 bytes of the system's secure random source as lower-case hex; none when the source fails.
    [[nodiscard]] static std::optional<std::string> makeNonce();

    // Signs the five signed fields with one call of `sign` (message bytes to an expected of
    // signature bytes); its failure comes back unchanged. Checks none of the fields.
    template <class Sign>
    [[nodiscard]] static auto make(std::string from, std::string to, core::Bytes script, std::string pass,
                                   std::int64_t sent, std::string nonce, Sign&& sign)
        -> std::expected<Envelope,
                         typename std::invoke_result_t<Sign&, std::span<const std::uint8_t>>::error_type> {
        const std::string message = signedMessage(from, to, nonce, sent, script);
        auto signature = sign(core::bytesOf(message));
        if (!signature) return std::unexpected(std::move(signature).error());
        return Envelope{{},
                        std::move(from),
                        std::move(to),
                        std::move(nonce),
                        sent,
                        std::move(script),
                        std::move(pass),
                        core::Bytes(std::begin(*signature), std::end(*signature)),
                        Envelope::version};
    }

    // The wire form: compact JSON, members in byte order of their keys.
    std::string text() const;

    // True when `signature` is a valid Ed25519 signature of the signed message under `publicKey`
    // (32 raw bytes); a key that is not one answers false.
    [[nodiscard]] bool isSigned(std::span<const std::uint8_t> publicKey) const;

    // The envelope `bytes` is the text of; none for anything else. Verifies no signature.
    [[nodiscard]] static std::optional<Envelope> read(std::string_view bytes);

    // 1 to 64 characters of `idCharacters`.
    [[nodiscard]] static bool isID(std::string_view text);
    // Standard base64 with padding in its one canonical spelling; none for any other text.
    [[nodiscard]] static std::optional<core::Bytes> strictBase64(std::string_view text);

private:
    const Envelope& envelope() const { return static_cast<const Envelope&>(*this); }
};

// A special delivery as it travels between households: the canonical script bytes with the
// sending and receiving household, a fresh nonce, the time of sending, the sender's pass from the
// service, and the sender's Ed25519 signature.
using DeliveryEnvelope = protocol::records::EnvelopeOf<EnvelopeBytes>;

} // namespace kobble::deliveries
