/*
 * Defines the JSON codecs for the delivery records: sealed and waiting deliveries, receipts,
 * passes, prekeys and reports. It works as the codec list for the household records does, but
 * draws its types from DeliveryRecords.hpp. A record type that is added to the delivery routes
 * needs its codec defined before it can be read or sent as JSON.
 */
#include "core/codec/Json.hpp"
#include "service/records/DeliveryRecords.hpp"

KOBBLE_CODEC_DEFINE(kobble::service::records::EncryptedDelivery);
KOBBLE_CODEC_DEFINE(kobble::service::records::WaitingDelivery);
KOBBLE_CODEC_DEFINE(kobble::service::records::DeliveryReceipt);
KOBBLE_CODEC_DEFINE(kobble::service::records::Mailbox);
KOBBLE_CODEC_DEFINE(kobble::service::records::DeliverySettings);
KOBBLE_CODEC_DEFINE(kobble::service::records::OpenedEnvelope);
KOBBLE_CODEC_DEFINE(kobble::service::records::DeliveryReport);
KOBBLE_CODEC_DEFINE(kobble::service::records::PassReply);
KOBBLE_CODEC_DEFINE(kobble::service::records::SenderPassPayload);
KOBBLE_CODEC_DEFINE(kobble::service::records::LookPassPayload);
KOBBLE_CODEC_DEFINE(kobble::service::records::LookPassRequest);
KOBBLE_CODEC_DEFINE(kobble::service::records::DeliveryPrekey);
KOBBLE_CODEC_DEFINE(kobble::service::records::PrekeyPublication);
KOBBLE_CODEC_DEFINE(kobble::service::records::PrekeysAvailable);
KOBBLE_CODEC_DEFINE(kobble::service::records::PrekeyClaim);
KOBBLE_CODEC_DEFINE(kobble::service::records::ClaimedPrekey);
KOBBLE_CODEC_DEFINE(kobble::service::records::NearbyReport);
