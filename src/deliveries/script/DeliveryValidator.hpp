#pragma once

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "deliveries/script/DeliveryRejection.hpp"
#include "deliveries/script/DeliveryScript.hpp"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::deliveries {

// The gate a script passes on both sides. A sender checks its script with `problems` in send
// mode and sends exactly `canonicalBytes`; a receiver, and a preview on the sender's own desktop,
// `decode` those bytes in receive mode, which accepts only the exact canonical bytes.
struct DeliveryValidator {
    DeliveryValidator() = delete;

    // send: every part must be in the local catalog; receive: unknown parts pass when well formed.
    enum class Mode { send, receive };

    // The fixed bounds of a script, beside the catalog's limits.
    static constexpr std::int64_t lowestLevel = 1;
    static constexpr std::int64_t highestLevel = 3;
    static constexpr std::int64_t longestHold = 2;
    static constexpr std::size_t mostOutfit = 6;
    static constexpr int deepestNesting = 4;
    // Integers of the wire form stay below this in magnitude.
    static constexpr double integerBound = 1'000'000;
    // A received sign: at most this many of a to z, "!" and "?".
    static constexpr std::size_t longestReceivedSign = 8;
    // A running time may pass the catalog's longest by this much (rounding).
    static constexpr double timeSlack = 0.000001;

    // The script, or the first rejection found: structure first, then `problems`, then the
    // canonical comparison. A JSON parser's own error never reaches the caller.
    [[nodiscard]] static std::expected<DeliveryScript, DeliveryRejection>
    decode(std::string_view bytes, const content::DeliveryCatalog& catalog, Mode mode);
    // Every rejection the script earns, in a fixed order; empty when it passes.
    static std::vector<DeliveryRejection> problems(const DeliveryScript& script,
                                                   const content::DeliveryCatalog& catalog, Mode mode);
    // The one byte form: compact JSON, keys in byte order, "v" always 1. Checks nothing.
    static std::string canonicalBytes(const DeliveryScript& script);
};

} // namespace kobble::deliveries
