#include "service/web/sources/SourceBase.hpp"

#include "core/codec/Json.hpp"
#include "service/web/upstream/UpstreamAddress.hpp"

#include <fmt/format.h>
#include <optional>

namespace kobble::service::web {
namespace {

struct BaseChoice {
    std::optional<std::string> base;
    template <class Self = BaseChoice>
    static constexpr auto fields() {
        return core::fields(core::field("base", &Self::base));
    }
};

} // namespace
} // namespace kobble::service::web

KOBBLE_CODEC_LOCAL(kobble::service::web::BaseChoice);

namespace kobble::service::web {

std::expected<std::string, std::string> sourceBase(const FamilySettings& settings, std::string_view name,
                                                   std::string_view publicBase) {
    if (settings.section.is_null()) return std::string(publicBase);
    const auto choice = core::decode<BaseChoice>(settings.section);
    if (!choice)
        return std::unexpected(
            fmt::format("The config's web sources.{} is not readable: {}", name, choice.error().describe()));
    if (!choice->base) return std::string(publicBase);
    if (!isUpstreamAddress(*choice->base))
        return std::unexpected(fmt::format("The config's web sources.{} base is not a web address.", name));
    return *choice->base;
}

} // namespace kobble::service::web
