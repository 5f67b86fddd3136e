/*
 * Decodes the list of followable services in one step and finds a service in it by id.
 */
#include "content/catalogs/helpers/ServiceCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(ServiceCatalog);
bool ServiceCatalog::operator==(const ServiceCatalog&) const = default;

std::expected<ServiceCatalog, core::DecodeError> ServiceCatalog::decode(std::string_view jsonText) {
    return core::decodeText<ServiceCatalog>(jsonText);
}

const ServiceDefinition* ServiceCatalog::service(std::string_view id) const {
    // Ids must match exactly here, with no canonical equivalence as in the helper lookups, and
    // null means no such service.
    return firstWithID(services, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::ServiceDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::ServiceCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::ServiceCatalog);
