#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::friends {

// The household's own prekeys handed to the service; an empty list only asks how many it holds.
struct PrekeyPublication {
    std::vector<deliveries::DeliveryPrekey> keys;

    bool operator==(const PrekeyPublication&) const = default;
    template <class Self = PrekeyPublication>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys));
    }
};

// How many of the household's prekeys the service holds unclaimed.
struct PrekeysAvailable {
    std::int64_t available = 0;

    bool operator==(const PrekeysAvailable&) const = default;
    template <class Self = PrekeysAvailable>
    static constexpr auto fields() {
        return core::fields(core::field("available", &Self::available));
    }
};

// One prekey of the friend `to` asked for, vouched for by the envelope's nonce and sender pass.
struct PrekeyClaim {
    std::string to;
    std::string nonce;
    std::string pass;

    bool operator==(const PrekeyClaim&) const = default;
    template <class Self = PrekeyClaim>
    static constexpr auto fields() {
        return core::fields(core::field("to", &Self::to), core::field("nonce", &Self::nonce),
                            core::field("pass", &Self::pass));
    }
};

// The friend's prekey the service handed out, read as strictly as every prekey.
struct ClaimedPrekey {
    deliveries::DeliveryPrekey key;

    bool operator==(const ClaimedPrekey&) const = default;
    template <class Self = ClaimedPrekey>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};

inline constexpr std::string_view prekeysPath = "/v1/deliveries/keys";
inline constexpr std::string_view prekeyClaimPath = "/v1/deliveries/keys/claim";
// Both replies are one small object: anything larger is refused unread.
inline constexpr std::size_t prekeyReplyBytes = 4096;
inline constexpr double prekeyTimeoutSeconds = 20;

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::PrekeyPublication);
KOBBLE_CODEC(kobble::friends::PrekeysAvailable);
KOBBLE_CODEC(kobble::friends::PrekeyClaim);
KOBBLE_CODEC(kobble::friends::ClaimedPrekey);
