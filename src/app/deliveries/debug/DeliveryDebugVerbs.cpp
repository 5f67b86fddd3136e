/*
 * Adds one debug verb that reports on the deliveries or acts on them through the app's own
 * deliveries service. The words choose between the playing state, the inbox listing, a click and a
 * preview, and a request that cannot be met comes back as an error text rather than a plain
 * answer.
 */
#include "app/deliveries/debug/DeliveryDebugVerbs.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/household/Deliveries.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "deliveries/draft/DeliveryDraft.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

constexpr std::string_view previewedTemplate = "dont-be-late";

// One line per received delivery, in inbox order: played, offered (a courier brought it) or
// waiting, then its sender's name.
std::string inboxLines(const deliveries::DeliveryInbox& inbox) {
    if (inbox.items.empty()) return "The inbox is empty.";
    std::string lines;
    for (const auto& item : inbox.items) {
        if (!lines.empty()) lines += '\n';
        // Played is tested first: an item both offered and played is listed as played, and one
        // with neither mark as waiting.
        lines += item.played ? "played\t" : item.offered ? "offered\t" : "waiting\t";
        lines += item.fromName;
    }
    return lines;
}

// A click on the delivery pet, as the user gives it.
DebugAnswer openCourier(Deliveries& deliveries) {
    const auto pet = deliveries.deliveryGuestPet();
    if (!pet) return std::unexpected("No delivery pet is on the desktop.");
    if (!deliveries.deliveryClicked(pet->id)) return std::unexpected("The click was not taken.");
    // Asked after the click, since a click that was taken may still leave nothing playing.
    return deliveries.deliveryPlaying() ? "A delivery plays." : "No delivery plays.";
}

DebugAnswer delivery(const AppModel& model, Deliveries& deliveries, const DebugWords& words) {
    // This test must stay first, because the lines below read `words.front()`, which an empty list
    // does not have.
    if (words.empty()) return deliveries.deliveryPlaying() ? "A delivery plays." : "No delivery plays.";
    if (words.size() == 1 && words.front() == "inbox") return inboxLines(deliveries.deliveryInbox());
    if (words.size() == 1 && words.front() == "open") return openCourier(deliveries);
    // `preview` alone gets past this: `preview x` is refused for its second word, `foo` for its
    // first.
    if (words.size() > 1 || words.front() != "preview")
        return std::unexpected("Say delivery, delivery preview, delivery inbox or delivery open.");
    const auto* from = model.content().deliveries.templateByID(previewedTemplate);
    if (!from) return std::unexpected("The catalog has no template " + std::string(previewedTemplate) + ".");
    // No text from the desk means the preview plays. A text it does give is returned as a plain
    // answer, not as an error.
    return deliveries.previewDelivery(deliveries::DeliveryDraft::fromTemplate(*from), std::nullopt, true)
        .value_or("It plays.");
}

} // namespace

void addDeliveryDebugVerbs(core::debug::DebugVerbs& verbs, const AppModel& model,
                           const Service<Deliveries>& deliveries) {
    // The verb keeps references to the model and the service slot, so both must outlive `verbs`;
    // the slot is dereferenced when the verb runs, not when it is added.
    verbs.add(
        {"delivery",
         "delivery [preview|inbox|open]   whether a delivery plays; with preview, the desk's own template "
         "previewed; with inbox, each received delivery's state and sender; with open, a click on the "
         "delivery pet",
         [&model, &deliveries](const DebugWords& words) { return delivery(model, *deliveries, words); }});
}

} // namespace kobble::app
