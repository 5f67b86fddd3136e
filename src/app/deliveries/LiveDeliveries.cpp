#include "app/deliveries/LiveDeliveries.hpp"

#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/DeliveryMessages.hpp"
#include "app/deliveries/DeliveryRoutes.hpp"
#include "app/deliveries/DeliveryShowing.hpp"
#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/deliveries/MessageRoute.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "deliveries/plan/DeliveryPlan.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/types/StagePet.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

using deliveries::DeliveryValidator;

bool canPerform(const brain::Pet& pet) {
    return !pet.status.isAway();
}

// At home or out on the desktop: the pets that can come forward at once.
bool isHere(const brain::Pet& pet) {
    return pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>();
}

} // namespace

LiveDeliveries::LiveDeliveries(const Doors& doors, std::unique_ptr<DeliverySurroundings> surroundings,
                               std::optional<DeliveryPassKey> passKey)
    : doors_(doors), surroundings_(std::move(surroundings)), passKey_(std::move(passKey)) {}

LiveDeliveries::~LiveDeliveries() = default;

std::optional<stage::StagePet> LiveDeliveries::deliveryGuestPet() const {
    if (!guest_) return std::nullopt;
    return stage::StagePet{.id = guest_->id,
                           .name = guest_->name,
                           .kind = guest_->look.kind,
                           .look = guest_->look,
                           .mood = guest_->mood,
                           .walkSpeed = PetLooks(surroundings_->content()).walkSpeed(guest_->look.kind)};
}

bool LiveDeliveries::deliveryClicked(const core::Uuid& pet) {
    if (guest_ && guest_->id == pet && guest_->waiting) {
        openEnvelope();
        return true;
    }
    return doors_.stage.alertReactions().skipDelivery(pet);
}

std::vector<friends::Friend> LiveDeliveries::deliveryFriends() const {
    return surroundings_->friends();
}

RouteAvailability LiveDeliveries::routeAvailability(const std::string& friendID) const {
    return deliveryRoutes::to(friendID, *surroundings_, doors_.online);
}

std::optional<MessageRoute> LiveDeliveries::rememberedRoute(const std::string& friendID) const {
    const auto& routes = doors_.household.settings().messageRoutes;
    const auto found = routes.find(friendID);
    if (found == routes.end()) return std::nullopt;
    return core::enumFromId<MessageRoute>(found->second);
}

void LiveDeliveries::rememberRoute(MessageRoute route, const std::string& friendID) {
    const std::string id(core::enumId(route));
    const auto& routes = doors_.household.settings().messageRoutes;
    if (const auto found = routes.find(friendID); found != routes.end() && found->second == id) return;
    AppSettings next = doors_.household.settings();
    // Former friends' choices go with the next choice made.
    const auto friends = surroundings_->friends();
    std::erase_if(next.messageRoutes, [&](const auto& entry) {
        return std::ranges::none_of(friends, [&](const friends::Friend& f) { return f.id == entry.first; });
    });
    next.messageRoutes[friendID] = id;
    doors_.changes.setSettings(std::move(next));
}

std::vector<UsableTemplate> LiveDeliveries::savedDeliveryTemplates() const {
    return DeliveryTemplates::usable(doors_.household.settings().deliveryTemplates,
                                     surroundings_->content()->deliveries);
}

bool LiveDeliveries::saveDeliveryTemplate(const std::string& name, const deliveries::DeliveryDraft& draft) {
    auto saved = DeliveryTemplates::saving(doors_.household.settings().deliveryTemplates, name, draft,
                                           surroundings_->content()->deliveries, surroundings_->newID());
    if (!saved) return false;
    AppSettings next = doors_.household.settings();
    next.deliveryTemplates = *std::move(saved);
    doors_.changes.setSettings(std::move(next));
    return true;
}

std::optional<brain::Pet> LiveDeliveries::previewPet(const std::optional<core::Uuid>& asked) const {
    const brain::Household& household = doors_.household.brain().household;
    if (asked) {
        if (const brain::Pet* pet = household.pet(*asked); pet && canPerform(*pet)) return *pet;
    }
    const auto here = std::ranges::find_if(household.zida, isHere);
    if (here == household.zida.end()) return std::nullopt;
    return *here;
}

std::optional<std::string> LiveDeliveries::previewDelivery(const deliveries::DeliveryDraft& draft,
                                                           const std::optional<core::Uuid>& asked,
                                                           bool costume) {
    const auto pet = previewPet(asked);
    if (!pet) return content::L("Pick a pet first.");
    const auto content = surroundings_->content();
    const auto& catalog = content->deliveries;
    const deliveries::DeliveryScript script = draft.script(deliveryLook(*pet, costume, catalog));
    const auto problems = DeliveryValidator::problems(script, catalog, DeliveryValidator::Mode::send);
    if (!problems.empty()) return deliveryMessage(problems.front(), catalog.limits);
    // The road a received delivery takes: what a friend would refuse does not play here either.
    const auto received = DeliveryValidator::decode(DeliveryValidator::canonicalBytes(script), catalog,
                                                    DeliveryValidator::Mode::receive);
    if (!received) return content::L("That delivery can't be played.");
    return showingText(playDelivery(*received, std::nullopt));
}

DeliveryShowing LiveDeliveries::playDelivery(const deliveries::DeliveryScript& script,
                                             const std::optional<std::string>& from) {
    // Headless there is no stage: say so, so that nothing marks the delivery played.
    if (doors_.desktop.headless()) return DeliveryShowing::notShown;
    if (doors_.desktop.stageHidden()) return DeliveryShowing::stageHidden;
    if (doors_.stage.extras().studioBackdrop().has_value()) return DeliveryShowing::studio;

    const auto content = surroundings_->content();
    const auto plan = deliveries::DeliveryPlan::compile(script, content->deliveries, content->motions);
    const render::PetLook look = petLook(script.pet, content);
    const core::Mood mood = core::enumFromId<core::Mood>(plan.face).value_or(core::Mood::neutral);
    const std::string headline = from ? content::L("A special delivery from {sender}'s {pet}",
                                                   {{"sender", *from}, {"pet", script.pet.name}})
                                      : content::L("Preview: {pet}", {{"pet", script.pet.name}});
    stage::StageAlertReactions& stage = doors_.stage.alertReactions();
    const auto showCard = [&] {
        (void)stage.showDeliveryCard(headline, look, mood, plan.lines, std::nullopt);
    };

    if (stage.canPlayDelivery() && !guest_) {
        const core::Uuid id = StageCast::guestID("delivery." + surroundings_->newID().text());
        const std::string name =
            from ? content::L("{pet} from {sender}'s", {{"pet", script.pet.name}, {"sender", *from}})
                 : content::L("{pet} (preview)", {{"pet", script.pet.name}});
        guest_ = DeliveryGuest{
            .id = id, .name = name, .look = look, .mood = mood, .preview = !from, .waiting = std::nullopt};
        doors_.changes.refreshCast();
        const auto checked = stage::checkedPlan(plan);
        const bool started =
            checked &&
            stage.playDelivery(*checked, id, !from, [this, alive = std::weak_ptr(alive_), id](auto) {
                if (alive.expired() || !guest_ || guest_->id != id) return;
                leave();
            });
        if (started) return DeliveryShowing::onStage;
        leave();
        showCard();
        return DeliveryShowing::card;
    }
    if (guest_) return DeliveryShowing::busy;
    showCard();
    return surroundings_->reduceMotion() ? DeliveryShowing::cardReduceMotion : DeliveryShowing::cardQuietBubbles;
}

void LiveDeliveries::stopDelivery() {
    stage::StageAlertReactions& stage = doors_.stage.alertReactions();
    stage.skipDelivery();
    stage.hideDeliveryCard();
}

void LiveDeliveries::leave() {
    guest_.reset();
    doors_.changes.refreshCast();
    // The inbox's "Play again" waits for the guest to go.
    tellInboxWatchers();
}

} // namespace kobble::app
