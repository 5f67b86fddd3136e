#include "app/deliveries/debug/DeliveryDebugVerbs.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Deliveries.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

constexpr std::string_view previewedTemplate = "dont-be-late";

DebugAnswer delivery(AppModel& model, const DebugWords& words) {
    Deliveries& deliveries = *model.services().deliveries;
    if (words.empty()) return deliveries.deliveryPlaying() ? "A delivery plays." : "No delivery plays.";
    if (words.size() > 1 || words.front() != "preview")
        return std::unexpected("Say delivery, or delivery preview.");
    const auto* from = model.content().deliveries.templateByID(previewedTemplate);
    if (!from) return std::unexpected("The catalog has no template " + std::string(previewedTemplate) + ".");
    return deliveries.previewDelivery(deliveries::DeliveryDraft::fromTemplate(*from), std::nullopt, true)
        .value_or("It plays.");
}

} // namespace

void addDeliveryDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add(
        {"delivery",
         "delivery [preview]   whether a delivery plays; with preview, the desk's own template previewed",
         [&model](const DebugWords& words) { return delivery(model, words); }});
}

} // namespace kobble::app
