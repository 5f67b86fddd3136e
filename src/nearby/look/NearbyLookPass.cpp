#include "nearby/look/NearbyLookPass.hpp"

#include "protocol/json/WireText.hpp"

namespace kobble::nearby::NearbyLookPass {

bool isShaped(std::string_view text) {
    return protocol::isPassShaped(text, protocol::kMaxLookPassPayloadCharacters);
}

bool isCertSignature(std::string_view text) {
    return text.size() == protocol::kPassSignatureCharacters &&
           protocol::json::isMadeOf(text, protocol::kBase64UrlCharacters);
}

} // namespace kobble::nearby::NearbyLookPass
