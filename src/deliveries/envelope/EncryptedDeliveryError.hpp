#pragma once

namespace kobble::deliveries {

// Why a prekey could not be made, or a delivery sealed or opened. The application words these
// itself; the sign callback's and the cryptography's own failures are never passed on.
enum class [[nodiscard]] EncryptedDeliveryError{
    invalidPrekey,       // another household's prekey, outside its time window, badly signed or shaped
    invalidEnvelope,     // not the envelope's one form, times out of range or too far ahead, too large
    expired,             // judged at or after the delivery's `expires`
    authenticationFailed // a signature, a key, the sealing or the opened envelope does not hold
};

} // namespace kobble::deliveries
