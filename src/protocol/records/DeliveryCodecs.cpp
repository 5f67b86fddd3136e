#include "core/codec/Json.hpp"
#include "protocol/records/DeliveryRecords.hpp"
#include "protocol/records/WireDateCodec.hpp"

// Defines the codecs declared at the end of DeliveryRecords.hpp, one for each; PassReply's `until`
// is what needs WireDateCodec.hpp here.
KOBBLE_CODEC_DEFINE(kobble::protocol::records::WaitingDelivery);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::DeliveryReceipt);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Mailbox);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::DeliverySettings);
// The EnvelopeText form, with script and signature as plain strings: this codec does not check
// that they are base64.
KOBBLE_CODEC_DEFINE(kobble::protocol::records::Envelope);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::DeliveryReport);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::PassReply);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::LookPassRequest);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::DeliveryPrekey);
// For lists of DeliveryPrekey; another `Prekey` type makes a different record.
KOBBLE_CODEC_DEFINE(kobble::protocol::records::PrekeyPublication);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::PrekeysAvailable);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::PrekeyClaim);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::ClaimedPrekey);
KOBBLE_CODEC_DEFINE(kobble::protocol::records::NearbyReport);
