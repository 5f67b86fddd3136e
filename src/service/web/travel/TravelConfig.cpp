#include "service/web/travel/TravelConfig.hpp"

#include "core/codec/Json.hpp"
#include "service/web/upstream/UpstreamAddress.hpp"

#include <fmt/format.h>

namespace kobble::service::web {
namespace {

struct KeyedChoice {
    std::optional<std::string> key;
    std::optional<std::string> base;
    template <class Self = KeyedChoice>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key), core::field("base", &Self::base));
    }
};

} // namespace
} // namespace kobble::service::web

KOBBLE_CODEC_LOCAL(kobble::service::web::KeyedChoice);

namespace kobble::service::web {

std::expected<KeyedUpstream, std::string> KeyedUpstream::read(const core::Json& section, std::string_view name,
                                                              std::string_view publicBase) {
    KeyedUpstream upstream{.key = std::nullopt, .base = std::string(publicBase)};
    if (section.is_null()) return upstream;
    const auto choice = core::decode<KeyedChoice>(section);
    // The reader's words name the key that did not fit, never the value.
    if (!choice)
        return std::unexpected(
            fmt::format("The config's web {} is not readable: {}", name, choice.error().describe()));
    if (choice->key && !choice->key->empty()) upstream.key = choice->key;
    if (choice->base) {
        if (!isUpstreamAddress(*choice->base))
            return std::unexpected(fmt::format("The config's web {} base is not a web address.", name));
        upstream.base = *choice->base;
        while (upstream.base.ends_with('/'))
            upstream.base.pop_back();
    }
    return upstream;
}

} // namespace kobble::service::web
