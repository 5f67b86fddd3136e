#pragma once

#include "brain/mind/SurpriseInstance.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "render/look/PetLook.hpp"
#include "scene/graph/Node.hpp"
#include "stage/cards/AlertLook.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/types/DeliveryEnding.hpp"
#include "stage/types/DeliveryPlan.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class PetActor;

// What pets act out at helper cards, and friend deliveries played on the stage
// (`StageReactionsLive`).
class StageAlertReactions {
public:
    virtual ~StageAlertReactions() = default;
    // Ends a running delivery as skipped.
    virtual void skipDelivery() {}
    // A friend's delivery played as a skit by a pet already on the stage; false when the stage
    // cannot play one now (and `finished` is never called), else `finished` hears its ending once.
    virtual bool canPlayDelivery() const { return false; }
    virtual bool playDelivery(const DeliveryPlan&, const core::Uuid& /*actor*/, bool /*preview*/,
                              std::function<void(DeliveryEnding)> /*finished*/) {
        return false;
    }
    virtual bool isPlayingDelivery() const { return false; }
    virtual std::optional<core::Uuid> deliveryActorID() const { return std::nullopt; }
    // Skips the running delivery when that pet performs it; false, and nothing changes, otherwise.
    virtual bool skipDelivery(const core::Uuid& /*ifPerformedBy*/) { return false; }
    // The delivery shown as a card instead (a headline, the sender's pet in `mood`, its lines);
    // false when the stage cannot show it. Without `seconds` it stays as long as it takes to read.
    virtual bool showDeliveryCard(const std::string& /*headline*/, const render::PetLook&, core::Mood,
                                  const std::vector<std::string>& /*lines*/, std::optional<double> /*seconds*/) {
        return false;
    }
    virtual void hideDeliveryCard() {}
    // The pet of the running alert reaction.
    virtual std::optional<core::Uuid> reactingPet() const { return std::nullopt; }
    virtual void stopReaction() {}
    // The drawing of a reaction prop ("sign", "umbrella", "cup", ...) at a pet size, in an accent
    // colour; a sign shows `text`. None for a name nobody draws.
    virtual std::shared_ptr<scene::Node> reactionProp(std::string_view /*name*/, std::string_view /*accent*/,
                                                      double /*size*/, std::string_view /*text*/) const {
        return nullptr;
    }
    // Helper cards: the reaction played at a card, the box carried to it, the newsflash's caps.
    virtual void startReaction(const core::Uuid& /*pet*/, const AlertLook&, double /*cardMidX*/) {}
    virtual void carryBox(PetActor&, double /*towardX*/) {}
    virtual void removePressCaps() {}
    // Plays a newsflash delivery, which reveals the card and brings the pet itself; false when it
    // cannot, and the card then comes like a walk-in card.
    // A news interview's microphone: held for `seconds`, and put away with the interview's phones
    // when any surprise ends (only a news surprise's cast lose theirs).
    virtual void holdMic(PetActor&, double /*seconds*/) {}
    virtual void endNewsScene(const brain::SurpriseInstance&) {}
    // A courier waiting to be clicked carries an envelope with a red "!"; one mark per pet.
    virtual void showNoteWaiting(const core::Uuid&) {}
    virtual void clearNoteWaiting(const core::Uuid&) {}
    // The pet says goodbye, runs off the nearer edge and comes back a few seconds later.
    virtual void sendOff(const core::Uuid&) {}
    // A sent report: the pet (else the first one out) stamps it "SENT" and sends it flying off as
    // a paper plane in `accent`. Ends the running reaction whatever it shows.
    virtual void reportSent(const std::optional<core::Uuid>& /*pet*/, const std::string& /*accent*/) {}
    virtual bool playNewsflash(const helpers::HelperAlert&, OverlayItem& /*card*/, const CardDelivery&) {
        return false;
    }
};

} // namespace kobble::stage
