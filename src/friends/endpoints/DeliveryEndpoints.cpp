/*
 * Builds the acknowledgement path and the report bodies, reads the pass reply and tells whether a
 * message has the form of a delivery to sign. Nothing is sent or signed here.
 */
#include "friends/endpoints/DeliveryEndpoints.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Graphemes.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "friends/client/AnswerCheck.hpp"
#include "friends/endpoints/EndpointPaths.hpp"
#include "friends/endpoints/RequestBodies.hpp"

#include <algorithm>

namespace kobble::friends {

std::optional<std::string> ackPath(std::string_view deliveryID) {
    return protocol::pathOf(protocol::route::ackDelivery, deliveryID);
}

DeliveryReport deliveryReportOf(std::string envelope, std::string reason, std::string_view note) {
    // Only the note is cut; the envelope and the reason go through whole.
    return {std::move(envelope), std::move(reason), core::firstGraphemes(note, maxReportCharacters)};
}

NearbyReport nearbyReportOf(const core::Bytes& publicKey, std::string_view reason, std::string context) {
    // Here the reason is the free text that is cut, while the context goes through whole.
    return {core::base64Encode(publicKey), core::firstGraphemes(reason, maxReportCharacters),
            std::move(context)};
}

std::expected<DeliveryPass, core::DecodeError> readDeliveryPass(std::string_view body) {
    // Nesting is checked on the raw text, before the decoder works through the reply.
    if (auto shaped = checkReplyNesting(body); !shaped) return std::unexpected(std::move(shaped.error()));
    auto pass = core::decodeText<DeliveryPass>(body);
    if (!pass) return pass;
    // Decoding alone does not settle the form of the pass, so a reply that decodes can still fail
    // here, with the error naming the "pass" field.
    if (!deliveries::SenderPass::isShaped(pass->pass))
        return std::unexpected(core::DecodeError{"pass", "Expected a sender pass."});
    return pass;
}

bool isDeliveryMessage(const core::Bytes& message) {
    // The lower size bound must be tested before std::equal, which reads as many message bytes as
    // the label has. The label is 18 bytes long, so 18 to 512 bytes can pass.
    return message.size() <= maxSignedDeliveryBytes && message.size() >= deliveryContext.size() &&
           std::equal(deliveryContext.begin(), deliveryContext.end(), message.begin(),
                      [](char label, std::uint8_t byte) { return static_cast<std::uint8_t>(label) == byte; });
}

} // namespace kobble::friends
