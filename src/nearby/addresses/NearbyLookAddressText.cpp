#include "nearby/addresses/NearbyLookAddress.hpp"

#include <arpa/inet.h>

namespace kobble::nearby::NearbyLookAddress {

std::optional<Bytes> Bytes::fromText(std::string_view text) {
    // A terminator inside would hide what follows it from inet_pton.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::size_t percent = text.find('%');
    // inet_pton reads a terminated string and knows no scopes.
    const std::string host(text.substr(0, percent));
    std::array<std::uint8_t, 16> raw{};
    if (percent == std::string_view::npos && inet_pton(AF_INET, host.c_str(), raw.data()) == 1)
        return Bytes{{raw.begin(), raw.begin() + 4}, std::nullopt};
    if (inet_pton(AF_INET6, host.c_str(), raw.data()) != 1) return std::nullopt;
    if (percent == std::string_view::npos) return Bytes{{raw.begin(), raw.end()}, std::nullopt};
    const std::string_view scope = text.substr(percent + 1);
    if (scope.empty()) return std::nullopt;
    return Bytes{{raw.begin(), raw.end()}, std::string(scope)};
}

} // namespace kobble::nearby::NearbyLookAddress
