#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bodies and replies of the delivery mailbox, the prekeys and the passes.
namespace kobble::protocol::records {

struct WaitingDelivery {
    std::string id;
    std::string from;
    std::string envelope;

    bool operator==(const WaitingDelivery&) const = default;
    template <class Self = WaitingDelivery>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                            core::field("envelope", &Self::envelope));
    }
};

struct DeliveryReceipt {
    std::string id;

    template <class Self = DeliveryReceipt>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

struct Mailbox {
    std::int64_t waiting = 0;
    std::optional<std::string> pulse;

    template <class Self = Mailbox>
    static constexpr auto fields() {
        return core::fields(core::field("waiting", &Self::waiting), core::field("pulse", &Self::pulse));
    }
};

struct DeliverySettings {
    bool accepts = true;

    template <class Self = DeliverySettings>
    static constexpr auto fields() {
        return core::fields(core::field("accepts", &Self::accepts));
    }
};

// A delivery as its receiver opened it: the sender signed every member but the pass and the
// signature, the script as the SHA-256 of its bytes. Times are seconds since 1970.
struct OpenedEnvelope {
    std::string from;
    std::string nonce;
    std::string pass;
    std::string script;
    std::int64_t sent = 0;
    std::string signature;
    std::string to;
    std::int64_t v = 0;

    template <class Self = OpenedEnvelope>
    static constexpr auto fields() {
        return core::fields(core::field("from", &Self::from), core::field("nonce", &Self::nonce),
                            core::field("pass", &Self::pass), core::field("script", &Self::script),
                            core::field("sent", &Self::sent), core::field("sig", &Self::signature),
                            core::field("to", &Self::to), core::field("v", &Self::v));
    }
};

struct DeliveryReport {
    std::string envelope;
    std::string reason;
    std::string note;

    template <class Self = DeliveryReport>
    static constexpr auto fields() {
        return core::fields(core::field("envelope", &Self::envelope), core::field("reason", &Self::reason),
                            core::field("note", &Self::note));
    }
};

// A pass and when it ends, in milliseconds since 1970.
struct PassReply {
    std::string pass;
    std::int64_t until = 0;

    template <class Self = PassReply>
    static constexpr auto fields() {
        return core::fields(core::field("pass", &Self::pass), core::field("until", &Self::until));
    }
};

struct LookPassRequest {
    std::string key;

    template <class Self = LookPassRequest>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};

struct DeliveryPrekey {
    std::string household;
    std::string id;
    std::string key;
    std::string sig;
    std::int64_t until = 0;
    std::int64_t v = 0;

    bool operator==(const DeliveryPrekey&) const = default;
    template <class Self = DeliveryPrekey>
    static constexpr auto fields() {
        return core::fields(core::field("household", &Self::household), core::field("id", &Self::id),
                            core::field("key", &Self::key), core::field("sig", &Self::sig),
                            core::field("until", &Self::until), core::field("v", &Self::v));
    }
};

struct PrekeyPublication {
    std::vector<DeliveryPrekey> keys;

    template <class Self = PrekeyPublication>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys));
    }
};

struct PrekeysAvailable {
    std::int64_t available = 0;

    template <class Self = PrekeysAvailable>
    static constexpr auto fields() {
        return core::fields(core::field("available", &Self::available));
    }
};

struct PrekeyClaim {
    std::string to;
    std::string nonce;
    std::string pass;

    template <class Self = PrekeyClaim>
    static constexpr auto fields() {
        return core::fields(core::field("to", &Self::to), core::field("nonce", &Self::nonce),
                            core::field("pass", &Self::pass));
    }
};

struct ClaimedPrekey {
    DeliveryPrekey key;

    template <class Self = ClaimedPrekey>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};

// A report of a household or a look-around stranger met nearby.
struct NearbyReport {
    std::string publicKey;
    std::string reason;
    std::string context;
    std::optional<std::string> pass;
    std::optional<std::int64_t> until;
    std::optional<std::string> cert;

    template <class Self = NearbyReport>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey), core::field("reason", &Self::reason),
                            core::field("context", &Self::context), core::field("pass", &Self::pass),
                            core::field("until", &Self::until), core::field("cert", &Self::cert));
    }
};

} // namespace kobble::protocol::records

KOBBLE_CODEC(kobble::protocol::records::WaitingDelivery);
KOBBLE_CODEC(kobble::protocol::records::DeliveryReceipt);
KOBBLE_CODEC(kobble::protocol::records::Mailbox);
KOBBLE_CODEC(kobble::protocol::records::DeliverySettings);
KOBBLE_CODEC(kobble::protocol::records::OpenedEnvelope);
KOBBLE_CODEC(kobble::protocol::records::DeliveryReport);
KOBBLE_CODEC(kobble::protocol::records::PassReply);
KOBBLE_CODEC(kobble::protocol::records::LookPassRequest);
KOBBLE_CODEC(kobble::protocol::records::DeliveryPrekey);
KOBBLE_CODEC(kobble::protocol::records::PrekeyPublication);
KOBBLE_CODEC(kobble::protocol::records::PrekeysAvailable);
KOBBLE_CODEC(kobble::protocol::records::PrekeyClaim);
KOBBLE_CODEC(kobble::protocol::records::ClaimedPrekey);
KOBBLE_CODEC(kobble::protocol::records::NearbyReport);
