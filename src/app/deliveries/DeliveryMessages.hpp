#pragma once

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "deliveries/script/DeliveryRejection.hpp"

#include <string>

namespace kobble::app {

// What the user reads for a rejection of the script, localized, with the catalog's limits.
std::string deliveryMessage(const deliveries::DeliveryRejection& rejection,
                            const content::DeliveryCatalog::Limits& limits);

} // namespace kobble::app
