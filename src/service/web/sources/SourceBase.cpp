#include "service/web/sources/SourceBase.hpp"

#include "core/codec/Json.hpp"
#include "service/web/upstream/UpstreamAddress.hpp"

#include <fmt/format.h>

namespace kobble::service::web {

std::expected<std::string, std::string> sourceBase(const FamilySettings& settings, std::string_view name,
                                                   std::string_view publicBase) {
    const core::Json& section = settings.section;
    if (section.is_null()) return std::string(publicBase);
    if (!section.is_object())
        return std::unexpected(fmt::format("The config's web sources.{} is not an object.", name));
    const auto base = section.find("base");
    if (base == section.end() || base->is_null()) return std::string(publicBase);
    if (!base->is_string() || !isUpstreamAddress(base->get<std::string>()))
        return std::unexpected(fmt::format("The config's web sources.{} base is not a web address.", name));
    return base->get<std::string>();
}

} // namespace kobble::service::web
