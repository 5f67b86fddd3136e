/*
 * Converts a pet's look both ways: a household pet into the names and ids that a delivery carries,
 * and those back into a look to draw. The incoming side checks kind and coat against the local
 * content, because the sender's values may not exist here.
 */
#include "app/deliveries/DeliveryLooks.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "deliveries/text/DeliveryText.hpp"

#include <algorithm>

namespace kobble::app {

deliveries::DeliveryScript::Look deliveryLook(const brain::Pet& pet, bool costume,
                                              const content::DeliveryCatalog& catalog) {
    deliveries::DeliveryScript::Look look{
        .name = deliveries::DeliveryText::petName(pet.name, catalog).value_or("Pet"),
        .kind = std::string(core::enumId(pet.kind)),
        .coat = pet.coat,
        .outfit = {}};
    if (!costume) return look;
    // A team's kit ("kit:#DC052D:#FFFFFF") stays home: a delivery carries catalog items only, and
    // the friend's side draws nothing else.
    for (const std::string& item : pet.outfit) {
        // The cap counts items kept, not items looked at, so a skipped kit takes no place: a kit
        // followed by six catalog items still sends all six.
        if (look.outfit.size() == deliveries::DeliveryValidator::mostOutfit) break;
        if (deliveries::DeliveryText::isCatalogID(item)) look.outfit.push_back(item);
    }
    return look;
}

render::PetLook petLook(const deliveries::DeliveryScript::Look& look,
                        const std::shared_ptr<const content::ContentBundle>& content) {
    const core::Kind kind = PetLooks::kindNamed(look.kind);
    std::string coat;
    // The species is looked up by the resolved kind, not by the text received, so a kind that was
    // replaced gets a coat from its replacement's list. The coat stays empty when there is no
    // species or it has no coats.
    if (const auto* species = content->species.kind(core::enumId(kind)); species && !species->coats.empty()) {
        const auto& coats = species->coats;
        const bool known = std::ranges::any_of(coats, [&](const auto& c) { return c.id == look.coat; });
        coat = known ? look.coat : coats.front().id;
    }
    return PetLooks(content).look(kind, coat, look.outfit);
}

} // namespace kobble::app
