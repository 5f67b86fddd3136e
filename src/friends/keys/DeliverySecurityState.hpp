#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "friends/keys/DeliveryKeyStoreError.hpp"
#include "friends/keys/KeyBytes.hpp"

#include <cstddef>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// The household's private memory of end-to-end deliveries: its own prekeys with their private
// halves, the pinned identity keys of its friends, and the invite fingerprints that friends not
// yet pinned must match. It is read, changed and stored whole, as one JSON document in one keyring
// item, and never travels.
struct DeliverySecurityState {
    // One of this household's prekeys, under its `publicPart.id` in `keys`.
    struct PrivatePrekey {
        deliveries::DeliveryPrekey publicPart; // exactly as made and published
        KeyBytes secret;                       // the X25519 private key of `publicPart.key`
        bool published = false;                // the service has acknowledged a publication with it

        bool operator==(const PrivatePrekey&) const = default;
        template <class Self = PrivatePrekey>
        static constexpr auto fields() {
            return core::fields(core::field("publicPart", &Self::publicPart),
                                core::field("secret", &Self::secret),
                                core::field("published", &Self::published));
        }
    };

    static constexpr std::size_t maxDocumentBytes = 1'048'576;
    static constexpr std::size_t maxKeys = 512;
    static constexpr std::size_t maxPins = 1000;
    static constexpr std::size_t maxExpectations = 200;

    std::string household; // the household id the state was made for
    KeyBytes identity;     // that household's Ed25519 public identity key then
    std::map<std::string, PrivatePrekey> keys;
    std::map<std::string, KeyBytes> pins; // each friend's pinned identity key, by household id
    // Invite fingerprints that friends not yet pinned must match, by household id; absent until
    // the first one is made.
    std::optional<std::map<std::string, std::string>> expected;

    bool operator==(const DeliverySecurityState&) const = default;
    template <class Self = DeliverySecurityState>
    static constexpr auto fields() {
        return core::fields(core::field("household", &Self::household),
                            core::field("identity", &Self::identity), core::field("keys", &Self::keys),
                            core::field("pins", &Self::pins), core::field("expected", &Self::expected));
    }

    // The state `document` holds: `corrupt` when it is larger than `maxDocumentBytes` (not even
    // parsed then), is not such a document (a stored prekey must read as strictly as a prekey on
    // the wire) or holds more than `maxKeys` prekeys, `maxPins` pins or `maxExpectations`
    // expectations. Lengths of the key bytes are not checked.
    [[nodiscard]] static std::expected<DeliverySecurityState, DeliveryKeyStoreError>
    read(std::string_view document);
    // The document to store; `corrupt` when the state holds what a document cannot (text that is
    // not UTF-8).
    [[nodiscard]] std::expected<std::string, DeliveryKeyStoreError> document() const;
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::DeliverySecurityState::PrivatePrekey);
KOBBLE_CODEC(kobble::friends::DeliverySecurityState);
