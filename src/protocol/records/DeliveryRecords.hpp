#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "protocol/records/WireDate.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bodies and replies of the delivery mailbox, the prekeys, the passes and the reports.
namespace kobble::protocol::records {

// A special delivery waiting at the service for a household, identified by `id`.
struct WaitingDelivery {
    std::string id;       // acknowledged under it once taken
    std::string from;     // the sending household's id
    std::string envelope; // the sealed delivery's text, exactly as posted

    bool operator==(const WaitingDelivery&) const = default;
    template <class Self = WaitingDelivery>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("from", &Self::from),
                            core::field("envelope", &Self::envelope));
    }
};

// The answer to a posted delivery; its id is only informational to the sender.
struct DeliveryReceipt {
    std::optional<std::string> id;

    bool operator==(const DeliveryReceipt&) const = default;
    template <class Self = DeliveryReceipt>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

// The mailbox poll's answer: how many deliveries wait, and the service's change marker, the same
// kind of marker a sync brings.
struct Mailbox {
    std::int64_t waiting = 0;
    std::optional<std::string> pulse;

    bool operator==(const Mailbox&) const = default;
    template <class Self = Mailbox>
    static constexpr auto fields() {
        return core::fields(core::field("waiting", &Self::waiting), core::field("pulse", &Self::pulse));
    }
};

// Whether a household takes special deliveries at all.
struct DeliverySettings {
    bool accepts = true;

    bool operator==(const DeliverySettings&) const = default;
    template <class Self = DeliverySettings>
    static constexpr auto fields() {
        return core::fields(core::field("accepts", &Self::accepts));
    }
};

// How an end holds an envelope's script and signature: the service as their standard base64 text.
template <class Envelope>
struct EnvelopeText {
    using Binary = std::string;

    bool operator==(const EnvelopeText&) const = default;
};

// A special delivery's envelope: the sender signed every member but the pass and the signature, the
// script as the SHA-256 of its bytes. `sent` is in seconds since 1970. `Held<EnvelopeOf>` is how a
// reading end holds the script and signature (its `Binary`), with what it does with them.
template <template <class> class Held>
struct EnvelopeOf : Held<EnvelopeOf<Held>> {
    using Binary = typename Held<EnvelopeOf>::Binary;
    static constexpr std::int64_t version = 1;

    std::string from;
    std::string to;
    std::string nonce;
    std::int64_t sent = 0;
    Binary script;
    std::string pass;
    Binary signature;
    std::int64_t v = version;

    bool operator==(const EnvelopeOf&) const = default;
    // The members in byte order of their keys, the order the wire form writes them in.
    template <class Self = EnvelopeOf>
    static constexpr auto fields() {
        return core::fields(core::field("from", &Self::from), core::field("nonce", &Self::nonce),
                            core::field("pass", &Self::pass), core::field("script", &Self::script),
                            core::field("sent", &Self::sent), core::field("sig", &Self::signature),
                            core::field("to", &Self::to), core::field("v", &Self::v));
    }
};
using Envelope = EnvelopeOf<EnvelopeText>;

// A delivery reported by its receiver: the envelope as opened, the reason and the user's note.
struct DeliveryReport {
    std::string envelope;
    std::string reason;
    std::string note;

    bool operator==(const DeliveryReport&) const = default;
    template <class Self = DeliveryReport>
    static constexpr auto fields() {
        return core::fields(core::field("envelope", &Self::envelope), core::field("reason", &Self::reason),
                            core::field("note", &Self::note));
    }
};

// A pass as issued, and the end the service states for it.
struct PassReply {
    std::string pass;
    WireDate until;

    bool operator==(const PassReply&) const = default;
    template <class Self = PassReply>
    static constexpr auto fields() {
        return core::fields(core::field("pass", &Self::pass), core::field("until", &Self::until));
    }
};

// The week's look key, asking for a look pass on it.
struct LookPassRequest {
    std::string key; // the 32 raw public-key bytes in standard base64

    bool operator==(const LookPassRequest&) const = default;
    template <class Self = LookPassRequest>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};

// One X25519 public key a household publishes for deliveries sealed to it, with an id and an end
// of validity (seconds since 1970), signed with the household's identity key.
struct DeliveryPrekey {
    static constexpr std::int64_t version = 1;

    std::string household;
    std::string id;  // 32 lower-case hex digits
    std::string key; // the X25519 public key, standard base64 of 32 bytes
    std::string sig; // the owner's signature of `prekeySignedMessage`, standard base64 of 64 bytes
    std::int64_t until = 0;
    std::int64_t v = version;

    bool operator==(const DeliveryPrekey&) const = default;
    template <class Self = DeliveryPrekey>
    static constexpr auto fields() {
        return core::fields(core::field("household", &Self::household), core::field("id", &Self::id),
                            core::field("key", &Self::key), core::field("sig", &Self::sig),
                            core::field("until", &Self::until), core::field("v", &Self::v));
    }
};

// A household's own prekeys handed to the service; an empty list only asks how many it holds.
// `Prekey` is `DeliveryPrekey`, or a client's stricter reading of one.
template <class Prekey>
struct PrekeyPublicationOf {
    std::vector<Prekey> keys;

    bool operator==(const PrekeyPublicationOf&) const = default;
    template <class Self = PrekeyPublicationOf>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys));
    }
};
using PrekeyPublication = PrekeyPublicationOf<DeliveryPrekey>;

// How many of a household's prekeys the service holds unclaimed.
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

// The friend's prekey the service handed out.
template <class Prekey>
struct ClaimedPrekeyOf {
    Prekey key;

    bool operator==(const ClaimedPrekeyOf&) const = default;
    template <class Self = ClaimedPrekeyOf>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key));
    }
};
using ClaimedPrekey = ClaimedPrekeyOf<DeliveryPrekey>;

// A report of a peer met nearby, by its key (standard base64) and where it was met; a stranger met
// looking around comes with the credential they showed, as they showed it.
struct NearbyReport {
    std::string publicKey;
    std::string reason;
    std::string context;
    std::optional<std::string> pass;
    std::optional<std::int64_t> until;
    std::optional<std::string> cert;

    bool operator==(const NearbyReport&) const = default;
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
KOBBLE_CODEC(kobble::protocol::records::Envelope);
KOBBLE_CODEC(kobble::protocol::records::DeliveryReport);
KOBBLE_CODEC(kobble::protocol::records::PassReply);
KOBBLE_CODEC(kobble::protocol::records::LookPassRequest);
KOBBLE_CODEC(kobble::protocol::records::DeliveryPrekey);
KOBBLE_CODEC(kobble::protocol::records::PrekeyPublication);
KOBBLE_CODEC(kobble::protocol::records::PrekeysAvailable);
KOBBLE_CODEC(kobble::protocol::records::PrekeyClaim);
KOBBLE_CODEC(kobble::protocol::records::ClaimedPrekey);
KOBBLE_CODEC(kobble::protocol::records::NearbyReport);
