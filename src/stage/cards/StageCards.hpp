#pragma once

#include "helpers/alerts/HelperAlert.hpp"
#include "scene/views/cards/DesktopCardModel.hpp"
#include "stage/access/ScreenReader.hpp"
#include "stage/cards/AlertLook.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/cards/CardCloseReason.hpp"
#include "stage/cards/CardViews.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/world/StageWorld.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::stage {

// The one helper card on the desktop, brought by a pet or peeked at from the screen's bottom edge,
// and the two ways a pet gets to a card: peeking up, or being brought under it. Main thread only;
// delayed work holds this object weakly and checks that its card is still the one on screen.
class StageCards {
public:
    using Delivery = CardDelivery;
    // How the card's pet was sent to it, to send it again should something else take the pet
    // first (a nap, a scene, the user's drag): where it stands, on which display, at what pace.
    struct Bringing {
        double stand = 0;
        DisplayID display = 0;
        bool run = false;
        Delivery delivery;
        double cardMidX = 0;
    };
    struct Card {
        std::shared_ptr<OverlayItem> item;
        helpers::HelperAlert alert;
        std::optional<core::Uuid> pet;
        scene::DesktopCardModel shown; // as drawn, rolled up or open
        std::optional<double> broughtAt; // where its pet came to it, in stage space
        // When it closes by itself, on the world's stepped time: its stay counts the time the stage
        // runs while it shows, as its pet's walk to it does. None: it stays until closed.
        std::optional<double> endsAt;
        // While its pet is sent to it and has not come yet.
        std::optional<Bringing> bringing;
    };
    static constexpr double fadeSeconds = 0.2;
    static constexpr double backFromStudioFade = 0.25;
    static constexpr double slideSeconds = 0.25;
    // A pet bringing a card walks this much faster than it strolls.
    static constexpr double bringingPace = 1.4;
    static constexpr int announcePriority = 90;

    StageCards(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock, StageArt art,
               CardViews& views);
    StageCards(const StageCards&) = delete;
    StageCards& operator=(const StageCards&) = delete;

    // Where the cards are announced; none: nowhere.
    ScreenReader* screenReader = nullptr;
    // Told once the pet bringing a card has come to it while the card still shows.
    std::function<void()> brought;

    // A card whose place one of Kobble's own windows covers, with no room beside it: it comes once
    // the place is clear, its stay starting then.
    struct Waiting {
        helpers::HelperAlert alert;
        scene::DesktopCardModel model;
        Delivery delivery;
        // The look at the windows it waits for before it tries its place (again): one asked after
        // it was handed in, since a window opened just before may not be in the last, and then
        // each newer one.
        std::uint64_t look = 0;
    };

    // Shows the card and plays its delivery, replacing a card that is up or waiting. Where one of
    // Kobble's own windows stands over its place, it stands beside that window or, with no room
    // there, waits until the place is clear; `report::CardShown` tells when it came on screen.
    // False when no display can show it: the caller then tells the user some other way.
    bool deliver(const helpers::HelperAlert& alert, const scene::DesktopCardModel& model,
                 const Delivery& delivery);
    // Swaps the content of the card showing alert `replacing` in place; false when none shows it.
    bool updateCard(const core::Uuid& replacing, const helpers::HelperAlert& alert,
                    const scene::DesktopCardModel& model);
    void cardAction(const std::string& id);
    void closeCard(CardCloseReason reason);
    // Closes the card once its stay has passed on the world's stepped time (not while studio mode
    // holds it hidden); shows a waiting card once its place is clear, or drops it once its alert
    // has expired.
    void updateCards();
    void setCardsHidden(bool hidden);
    // Studio mode gives the card it held back: shown for a fresh stay while its alert holds, else
    // closed as expired. Nothing while the stage hides the cards.
    void backFromStudio(core::Date now);

    bool isShowingCard() const { return card_.has_value(); }
    bool isWaiting() const { return waiting_.has_value(); }
    // The alert of the card up, or of the one waiting for its place.
    std::optional<helpers::HelperAlert> cardAlert() const {
        if (card_) return card_->alert;
        return waiting_ ? std::optional(waiting_->alert) : std::nullopt;
    }
    const helpers::HelperAlert* alertUpOrWaiting() const {
        if (card_) return &card_->alert;
        return waiting_ ? &waiting_->alert : nullptr;
    }
    const std::optional<Card>& card() const { return card_; }
    const OverlayItem* helperCardItem() const { return card_ ? card_->item.get() : nullptr; }
    // Draws the card of `alert` with its paper open, in the same place; false when no card or
    // another one shows.
    bool unrollCard(const core::Uuid& alert);

    // A separate sprite of `pet` rises from below the display's bottom edge at global x, stays at
    // least 4 s and sinks back, with an optional line in a free-standing bubble.
    void peek(const StagePet& pet, double x, const DisplayInfo& display, const std::optional<std::string>& line,
              double duration);
    // Walks or runs the pet to global x on the piece of the display's floor under it, where it
    // sits for a while; `then` runs on arrival, or at once when the display has no floor. A pet
    // that stopped short of x, where the floor has grown since it set out, walks on, at most
    // `walksLeft` times more.
    void bringPet(PetActor& actor, double x, const DisplayInfo& display, bool run, std::function<void()> then,
                  int walksLeft = 2);

private:
    // Puts the card on screen where nothing of Kobble's covers it; false, with nothing shown, when
    // there is no such place on the alerts' display.
    bool show(const Waiting& card);
    // The card's origin on `display`: its usual place, else on the left of the window of Kobble's
    // that covers that place; none when both are covered or there is no room.
    std::optional<QPointF> clearPlace(const DisplayInfo& display, QPointF usual, QSizeF size) const;
    void showWaitingIfClear();
    bool floorNowReaches(const PetActor& actor, double x, const DisplayInfo& display) const;
    scene::DesktopCardModel presented(scene::DesktopCardModel model, helpers::DeliveryStyle style) const;
    OverlayView cardView(const scene::DesktopCardModel& model);
    // Puts `view` in the item's place on its layer, keeping the item's origin and visibility.
    static void swapView(OverlayItem& item, const OverlayView& view);
    void fadeIn(OverlayItem& item, QPointF origin);
    std::optional<double> endOfStay(const helpers::HelperAlert& alert) const;
    void bringOrPeek(const helpers::HelperAlert& alert, const DisplayInfo& display, const OverlayItem& item,
                     const Delivery& delivery);
    // Sends the card's pet to it, walking or running; `arrived` once it came.
    void sendBringer(PetActor& actor, const DisplayInfo& display);
    // The card's pet, free again without having come, is sent once more.
    void bringAgainIfFree();
    // The pet came to the card it was sent to, which may show a newer alert by now (an update
    // keeps the card and its pet's walk): nothing when that card has gone.
    void arrived(const std::weak_ptr<OverlayItem>& card, const Delivery& delivery, double cardMidX);

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    StageArt art_;
    CardViews& views_;
    std::shared_ptr<StageCards*> self_ = std::make_shared<StageCards*>(this);
    std::optional<Card> card_;
    std::optional<Waiting> waiting_;
    bool hidden_ = false;
};

} // namespace kobble::stage
