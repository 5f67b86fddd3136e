#pragma once

#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "deliveries/script/DeliveryScript.hpp"
#include "render/look/PetLook.hpp"

#include <memory>

namespace kobble::app {

// The look of a household pet as it travels inside a delivery: its name when fit to travel
// ("Pet" otherwise), its kind and coat, and with `costume` the first six catalog items it wears
// (a team's kit stays home).
deliveries::DeliveryScript::Look deliveryLook(const brain::Pet& pet, bool costume,
                                              const content::DeliveryCatalog& catalog);

// How a pet that arrives in (or previews) a delivery is drawn: an unknown kind as a cat, a coat
// its kind lacks as the kind's first, and only the worn items the catalog knows (no decorations
// or treats).
render::PetLook petLook(const deliveries::DeliveryScript::Look& look,
                        const std::shared_ptr<const content::ContentBundle>& content);

} // namespace kobble::app
