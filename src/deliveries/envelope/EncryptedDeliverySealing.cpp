#include "core/crypto/Hpke.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "protocol/json/WireText.hpp"

#include <algorithm>

namespace kobble::deliveries {
namespace {

using Error = EncryptedDeliveryError;

// Within its size limits: the record as the service and the reader take it.
bool isSendable(const EncryptedDelivery& record) {
    return record.isWellFormed() && record.text().size() <= EncryptedDelivery::maxBytes;
}

} // namespace

std::expected<EncryptedDelivery, Error>
EncryptedDelivery::seal(const DeliveryEnvelope& envelope, const DeliveryPrekey& prekey,
                        std::span<const std::uint8_t> recipientIdentity, core::Date now,
                        const DeliverySign& sign) {
    // The prekey's owner, time and signature are checked before anything is re-read or sealed.
    if (prekey.household != envelope.to || !prekey.isValid(recipientIdentity, now))
        return std::unexpected(Error::invalidPrekey);
    const auto recipientKey = DeliveryEnvelope::strictBase64(prekey.key);
    if (!recipientKey) return std::unexpected(Error::invalidPrekey);
    // Only envelopes in their one form, within their size, are sealed.
    const std::string plain = envelope.text();
    if (DeliveryEnvelope::read(plain) != envelope) return std::unexpected(Error::invalidEnvelope);

    EncryptedDelivery record{.from = envelope.from,
                             .to = envelope.to,
                             .nonce = envelope.nonce,
                             .sent = envelope.sent,
                             .expires = std::min(prekey.until, envelope.sent + maxLifetime),
                             .key = prekey.id,
                             .pass = envelope.pass};
    if (auto timely = record.checkTime(now); !timely) return std::unexpected(timely.error());

    const std::string info = record.info();
    auto sender = core::crypto::hpke::setupSender(*recipientKey, core::bytesOf(info));
    if (!sender) return std::unexpected(Error::authenticationFailed);
    auto ciphertext = sender->context.seal(core::bytesOf(info), core::bytesOf(plain));
    if (!ciphertext) return std::unexpected(Error::authenticationFailed);
    record.enc.assign(sender->enc.begin(), sender->enc.end());
    record.ciphertext = std::move(*ciphertext);
    auto signature = sign(core::bytesOf(record.signedMessage()));
    if (!signature) return std::unexpected(Error::authenticationFailed);
    record.signature = std::move(*signature);

    if (!isSendable(record)) return std::unexpected(Error::invalidEnvelope);
    return record;
}

std::expected<DeliveryEnvelope, Error>
EncryptedDelivery::open(const core::crypto::x25519::PrivateKey& privateKey,
                        std::span<const std::uint8_t> senderIdentity, core::Date now) const {
    // The form and the outer signature come before the clock and before any HPKE work.
    if (!isSendable(*this)) return std::unexpected(Error::invalidEnvelope);
    if (!isSigned(senderIdentity)) return std::unexpected(Error::authenticationFailed);
    if (auto timely = checkTime(now); !timely) return std::unexpected(timely.error());

    const std::string info = this->info();
    auto recipient = core::crypto::hpke::setupRecipient(privateKey, enc, core::bytesOf(info));
    if (!recipient) return std::unexpected(Error::authenticationFailed);
    const auto plain = recipient->open(core::bytesOf(info), ciphertext);
    if (!plain) return std::unexpected(Error::authenticationFailed);
    auto inner = DeliveryEnvelope::read(protocol::json::textOf(*plain));
    // An old envelope in a new box, or one signed by someone else, is refused here.
    if (!inner || inner->from != from || inner->to != to || inner->nonce != nonce || inner->sent != sent ||
        inner->pass != pass || !inner->isSigned(senderIdentity)) {
        return std::unexpected(Error::authenticationFailed);
    }
    return *std::move(inner);
}

} // namespace kobble::deliveries
