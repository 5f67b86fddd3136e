#pragma once

#include "core/codec/Codec.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::service::web {

// An upstream that answers only with the operator's own key.
struct KeyedUpstream {
    std::optional<std::string> key; // none: the route says it is not available
    std::string base;               // the API's root, without a closing slash

    bool operator==(const KeyedUpstream&) const = default;

    // Reads the member `name` of the service config's "web" section, null when it has none:
    // {"key": "…", "base": "https://…"}, each optional, `publicBase` where it gives no base. A clear
    // sentence, which never repeats a key, for a member that is not such an object or a base that
    // is not a web address.
    [[nodiscard]] static std::expected<KeyedUpstream, std::string> read(const core::Json& section, std::string_view name,
                                                                        std::string_view publicBase);
};

} // namespace kobble::service::web
