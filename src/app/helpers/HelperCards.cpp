/*
 * Brings helper alerts to the user as cards on the stage, or as notifications when no card can be
 * shown. The three ways in, `deliver`, `deliverPetCard` and `deliverStraight`, differ in who picks
 * the pet and what is recorded, but all show new cards through `present`. It alone decides between
 * card and notification. What the user does with a card comes back through the stage's reports,
 * and a closed card is told to the helper centre.
 */
#include "app/helpers/HelperCards.hpp"

#include "app/helpers/CardContentFactory.hpp"
#include "app/helpers/DeliveringPet.hpp"
#include "app/services/Helpers.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// Only the exact text "true" counts; a missing parameter or any other value makes it an ordinary
// alert.
bool isCare(const helpers::HelperAlert& alert) {
    const auto care = alert.params.find("care");
    return care != alert.params.end() && care->second == "true";
}

} // namespace

// Gives each callback a body that does next to nothing, because the delivery code calls them
// without checking for an empty function. The stage pet carries just its id and name.
HelperCards::Options HelperCards::Options::offstage() {
    return {.line = [](const brain::Pet&, const brain::LineRequest&) { return std::optional<std::string>(); },
            .sound = [](audio::SoundEffect) {},
            .voice = [](const core::Uuid&) {},
            .stagePet = [](const brain::Pet& pet) { return stage::StagePet{.id = pet.id, .name = pet.name}; }};
}

// `table_` is built from the member `port_`, since the argument `port` has been moved from by
// then.
HelperCards::HelperCards(Port port, Options options, std::shared_ptr<const content::ContentBundle> content,
                         stage::StageHooks& hooks, stage::StageReports& reports)
    : port_(std::move(port)), options_(std::move(options)), content_(std::move(content)), hooks_(hooks),
      table_(port_.table, tableCards()) {
    // The handlers capture `this`, so the object must stay where it is for as long as they can be
    // called.
    hearings_.push_back(reports.on<stage::report::CardAction>(
        [this](const stage::report::CardAction& r) { cardAction(r.alert, r.action); }));
    hearings_.push_back(reports.on<stage::report::CardClosed>(
        [this](const stage::report::CardClosed& r) { port_.helpers().dismissed(r.alert.id); }));
}

std::optional<brain::Pet> HelperCards::deliveringPet(const helpers::HelperAlert& alert) const {
    const auto& brain = port_.brain();
    const auto& helpers = port_.helpers();
    const auto preferences = helpers.preferences();
    // The `app::` is needed: inside this method the bare name would find the method itself and not
    // the free function.
    return app::deliveringPet(alert, {.household = brain.household,
                                      .preferences = preferences,
                                      .catalog = helpers.catalog(),
                                      .busy = [&brain](const core::Uuid& pet) { return brain.isApart(pet); },
                                      .comfortSoftNudges = port_.settings().comfortSoftNudges});
}

void HelperCards::deliver(const helpers::HelperAlert& alert) {
    if (!port_.mayShow()) return;
    // Studio mode holds every card: the alert goes back in line and comes again after it.
    if (port_.studio()) return port_.helpers().hold(alert);
    // An update changes the card in place and returns before any recording, line or sound. If the
    // id does not parse, the alert carries on below as a new card.
    if (const auto replaces = alert.params.find("replaces"); replaces != alert.params.end()) {
        if (const auto id = core::Uuid::parse(replaces->second)) {
            // A card no longer up takes no update, and nothing is recorded.
            (void)hooks_.moments().updateCard(*id, alert, CardContentFactory::model(alert, std::nullopt, &content_->alerts));
            return;
        }
    }
    if (!alert.params.contains("scene")) port_.record(alert);
    // Stands after the studio check, so a reminder that is held back does not count as delivered
    // yet.
    if (const auto reminder = alert.params.find("reminderID"); reminder != alert.params.end())
        port_.helpers().reminderDelivered(reminder->second);

    const auto pet = deliveringPet(alert);
    const bool care = isCare(alert);
    // Only a pet that is out is named in the delivery as its pet; one that is not out still lends
    // its look for the peek.
    const bool out = pet && pet->status.is<brain::PetStatus::Out>();
    std::optional<std::string> line;
    // Care alerts ask for no spoken line; the pet's name goes above the card as its eyebrow
    // instead.
    if (pet && !care) {
        // A comfort nudge key, when there is one, takes the place of the alert's own line key.
        brain::LineRequest request{.key = comfortNudgeKey(alert, pet, port_.brain().household.comfortPetID,
                                                          port_.settings().comfortSoftNudges)
                                              .value_or(alert.lineKey)};
        // Passes on only the listed parameters that the alert really has.
        for (const auto name : lineParams) {
            if (const auto value = alert.params.find(std::string(name)); value != alert.params.end())
                request.params.insert(*value);
        }
        line = options_.line(*pet, request);
    }
    const stage::CardDelivery delivery{
        .pet = out ? std::optional(pet->id) : std::nullopt,
        .peekLook = pet ? std::optional(options_.stagePet(*pet)) : std::nullopt,
        .line = std::move(line),
        .nearPet = port_.helpers().preferences().alertSpot == helpers::AlertSpot::nearPet,
        .look = CardContentFactory::look(alert, content_->alerts, content_->motions)};
    const bool shown = present(alert, pet, care && pet ? std::optional(pet->name) : std::nullopt, delivery);
    // The notification does not wait for the pet; a card that fell back has posted it already.
    if (alert.alsoNotify && shown) notify(alert);
}

// Returns true when the card went up. On false the notification is already posted and the alert
// dismissed, so callers must not notify again.
bool HelperCards::present(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet,
                          const std::optional<std::string>& eyebrow, const stage::CardDelivery& delivery) {
    const auto model = CardContentFactory::model(alert, eyebrow, &content_->alerts);
    // The order matters: the stage is not asked to deliver a card while it is not shown.
    if (!port_.stageShown() || !hooks_.moments().deliverCard(alert, model, delivery)) {
        notify(alert);
        // Told another way: the centre may hand out the next one.
        port_.helpers().dismissed(alert.id);
        return false;
    }
    playArrival(alert, pet);
    return true;
}

void HelperCards::playArrival(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
    // Studio mode is checked here too, because `deliverPetCard` and `deliverStraight` reach this
    // point without checking it.
    if (!alert.sound || port_.studio()) return;
    // A pet that is out uses its voice, unless the alert is a peek; that one, like an alert
    // without a pet, gets the pop sound.
    const bool walks = pet && pet->status.is<brain::PetStatus::Out>() && alert.delivery != helpers::DeliveryStyle::peek;
    if (walks) return options_.voice(pet->id);
    options_.sound(audio::SoundEffect::pop);
}

void HelperCards::notify(const helpers::HelperAlert& alert) { port_.notify(alert.card.title, alert.card.body); }

void HelperCards::withdraw(const helpers::HelperAlert& alert) {
    const auto* up = hooks_.moments().cardAlert();
    // The ids are compared so that taking back an old alert does not close a newer card.
    if (up && up->id == alert.id) hooks_.moments().closeCard(stage::CardCloseReason::resolved);
}

// The caller picks the pet and its line, and nothing is recorded. The pet's id is passed on even
// if the household does not know it; only the look is then left out.
void HelperCards::deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                 const std::optional<std::string>& line) {
    if (!port_.mayShow()) return;
    const auto* record = port_.brain().household.pet(pet);
    const std::optional<brain::Pet> bringer = record ? std::optional(*record) : std::nullopt;
    present(alert, bringer, std::nullopt,
            {.pet = pet,
             .peekLook = bringer ? std::optional(options_.stagePet(*bringer)) : std::nullopt,
             .line = line,
             .look = CardContentFactory::look(alert, content_->alerts, content_->motions)});
}

// Picks the pet as `deliver` does, but skips updates, studio holding, recording, reminders and the
// spoken line. `nearPet` comes from the caller, not from the preferences.
void HelperCards::deliverStraight(const helpers::HelperAlert& alert, bool nearPet) {
    if (!port_.mayShow()) return;
    const auto pet = deliveringPet(alert);
    present(alert, pet, std::nullopt,
            {.pet = pet && pet->status.is<brain::PetStatus::Out>() ? std::optional(pet->id) : std::nullopt,
             .peekLook = pet ? std::optional(options_.stagePet(*pet)) : std::nullopt,
             .nearPet = nearPet,
             .look = CardContentFactory::look(alert, content_->alerts, content_->motions)});
}

bool HelperCards::showingCard() const { return hooks_.moments().cardAlert() != nullptr; }

// Unlike `withdraw`, this closes whichever card is up.
void HelperCards::closeCard() { hooks_.moments().closeCard(stage::CardCloseReason::resolved); }

} // namespace kobble::app
