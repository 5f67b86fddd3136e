/*
 * Holds the desk's choices and derives the rest from them and from the model at each read.
 * appear() must run first: it sets the recipient, the route, the pet and the draft, and until then
 * followModel() does nothing. script() joins the draft with the pet that pet() settles on,
 * canPreview() judges the result, and canSend() adds the recipient, the limit and the running
 * send. send() passes everything to the deliveries, and awaitAnswer() turns the answer into the
 * outcome shown.
 */
#include "ui/deliveries/DeskState.hpp"

#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/deliveries/UnsentDelivery.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/Deliveries.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "ui/doors/WindowHousehold.hpp"

#include <algorithm>
#include <utility>

namespace kobble::ui {
namespace {

// Until the first appearance, and whenever the catalog lacks the desk's own template.
deliveries::DeliveryDraft placeholderDraft() {
    // Without a template id currentTemplate() gives null, so this draft counts as one that started
    // from no template.
    return {.templateID = std::nullopt,
            .mood = "angry",
            .level = 3,
            .enter = "stompIn",
            .beats = {deliveries::DeliveryDraft::Beat::fresh("stomp")},
            .exit = "huffOff",
            .good = std::string(deliveries::DeliveryDraft::blankGoodFor),
            .slots = {}};
}

// The test for a pet the user already chose. Offering pets and falling back to one use
// deskPetHere, which accepts just the two statuses it names.
bool deskPetCanCome(const brain::Pet& pet) {
    return !pet.status.isAway();
}

bool deskPetHere(const brain::Pet& pet) {
    return pet.status.is<brain::PetStatus::Home>() || pet.status.is<brain::PetStatus::Out>();
}

} // namespace

DeskState::DeskState(const DeskReads& reads, std::optional<std::string> friendID)
    : reads_(&reads), friendID_(std::move(friendID)), draft_(placeholderDraft()) {}

// The pointer leads into the loaded brain, so fetch it anew for each use and don't keep it. Null
// means that no household is loaded.
const brain::Household* DeskState::shownHousehold() const {
    const brain::Brain* brain = reads_->household.brain();
    return brain ? &brain->household : nullptr;
}

app::Deliveries& DeskState::deliveries() const { return *reads_->deliveries; }

// The order matters: startingRoute() reads to_, so the recipient is set before the route, and
// showUnsent() comes last because it replaces the defaults with the kept delivery's values.
void DeskState::appear() {
    if (started_) return;
    started_ = true;
    if (friendID_)
        to_ = friendID_;
    else if (const auto all = friends(); !all.empty())
        to_ = all.front().id;
    if (!routeTouched_) route_ = startingRoute();
    if (const brain::Household* household = shownHousehold()) {
        // A pet that is out wins over an earlier one at home: with the first pet Home and the
        // second Out, the second is taken. With neither, petID_ stays as it was.
        const auto out = std::ranges::find_if(
            household->zida, [](const brain::Pet& p) { return p.status.is<brain::PetStatus::Out>(); });
        const auto here = std::ranges::find_if(household->zida, deskPetHere);
        if (out != household->zida.end())
            petID_ = out->id;
        else if (here != household->zida.end())
            petID_ = here->id;
    }
    if (const auto* from = deliveryCatalog().templateByID(defaultTemplate))
        draft_ = deliveries::DeliveryDraft::fromTemplate(*from);
    showUnsent();
}

void DeskState::showUnsent() {
    auto unsent = deliveries().unsentDelivery();
    // A desk opened for one friend doesn't show a kept delivery meant for another. That delivery
    // stays kept.
    if (!unsent || (friendID_ && *friendID_ != unsent->friendID)) return;
    showsUnsent_ = true;
    to_ = unsent->friendID;
    petID_ = unsent->petID;
    costume_ = unsent->costume;
    draft_ = std::move(unsent->draft);
    route_ = app::MessageRoute::online;
    // Counted as picked, or the next followModel() would replace the route with the proposed one.
    routeTouched_ = true;
    const app::DeliverySendAnswer& answer = unsent->answer;
    outcome_ = ActionOutcome::failure(answer.title, answer.detail, answer.retryable);
}

void DeskState::disappear() {
    deliveries().stopDelivery();
}

void DeskState::followModel() {
    if (!started_) return;
    // Opened for none before the friends were known (just after a start), it goes to the first.
    if (!to_) {
        if (const auto all = friends(); !all.empty()) to_ = all.front().id;
    }
    // Comes after the recipient is filled in, because the proposal depends on to_.
    if (!routeTouched_) route_ = startingRoute();
}

const content::DeliveryCatalog::Template* DeskState::currentTemplate() const {
    if (!draft_.templateID) return nullptr;
    return deliveryCatalog().templateByID(*draft_.templateID);
}

// The chosen pet counts while it exists and isn't away. Otherwise the first pet here steps in, but
// petID_ is kept, so the chosen pet is back as soon as it can come again.
std::optional<brain::Pet> DeskState::pet() const {
    const brain::Household* household = shownHousehold();
    if (!household) return std::nullopt;
    if (petID_) {
        if (const brain::Pet* chosen = household->pet(*petID_); chosen && deskPetCanCome(*chosen))
            return *chosen;
    }
    const auto here = std::ranges::find_if(household->zida, deskPetHere);
    if (here == household->zida.end()) return std::nullopt;
    return *here;
}

// With no pet to carry it, a sample pet stands in so that there is still a script to measure and
// check.
deliveries::DeliveryScript DeskState::script() const {
    const auto chosen = pet();
    return draft_.script(chosen ? app::deliveryLook(*chosen, costume_, deliveryCatalog())
                                : deliveries::DeliveryDraft::samplePet());
}

bool DeskState::canPreview() const {
    using deliveries::DeliveryValidator;
    const auto& catalog = deliveryCatalog();
    // The pet is checked separately because script() puts a sample pet in its place and would hide
    // that none can come.
    return DeliveryValidator::problems(script(), catalog, DeliveryValidator::Mode::send).empty() &&
           draft_.emptyBlanks(currentTemplate()).empty() && pet().has_value();
}

bool DeskState::playing() const {
    return deliveries().deliveryPlaying();
}

std::vector<friends::Friend> DeskState::friends() const {
    return deliveries().deliveryFriends();
}

// Also none when to_ names somebody who is no longer among the friends, and friendName() then
// falls back to its general wording.
std::optional<std::string> DeskState::recipientName() const {
    if (!to_) return std::nullopt;
    for (const auto& f : friends()) {
        if (f.id == *to_) return f.displayName;
    }
    return std::nullopt;
}

std::string DeskState::friendName() const {
    return recipientName().value_or(content::L("Your friend"));
}

app::RouteAvailability DeskState::availabilityOf(const std::string& friendID) const {
    return deliveries().routeAvailability(friendID);
}

app::MessageRoute DeskState::startingRoute() const {
    if (!to_) return app::MessageRoute::online;
    return app::MessageRouting::startingRoute(deliveries().rememberedRoute(*to_),
                                              availabilityOf(*to_));
}

// Without a recipient only the local network shows a problem, which agrees with startingRoute()
// proposing online.
app::RouteAvailability DeskState::shownAvailability() const {
    if (!to_) return {.lan = app::RouteProblem::notOnNetwork, .online = std::nullopt};
    return availabilityOf(*to_);
}

bool DeskState::pending() const {
    return deliveries().deliveryPending();
}

// route_ itself isn't changed, so the earlier choice shows again once nothing is pending.
app::MessageRoute DeskState::shownRoute() const {
    return pending() ? app::MessageRoute::online : route_;
}

std::string DeskState::routeHint() const {
    if (!to_) return {};
    return app::routeHint(shownRoute(), availabilityOf(*to_), friendName());
}

std::vector<brain::Pet> DeskState::offeredPets() const {
    std::vector<brain::Pet> offered;
    const brain::Household* household = shownHousehold();
    if (!household) return offered;
    for (const brain::Pet& p : household->zida) {
        // The size is tested before adding. With eight pets of which only the second isn't here,
        // the result is 1, 3, 4, 5, 6 and 7, and the loop stops at the eighth.
        if (offered.size() == offeredPetCount) break;
        if (deskPetHere(p)) offered.push_back(p);
    }
    return offered;
}

void DeskState::chooseRecipient(const std::string& friendID) {
    to_ = friendID;
    // A route picked for the previous friend doesn't carry over; the new friend's remembered route
    // and availability decide.
    routeTouched_ = false;
    route_ = startingRoute();
}

void DeskState::chooseRoute(app::MessageRoute route) {
    routeTouched_ = true;
    route_ = route;
    if (to_) deliveries().rememberRoute(route, *to_);
}

void DeskState::choosePet(const core::Uuid& pet) {
    petID_ = pet;
}

void DeskState::preview() {
    const auto chosen = pet();
    message_ = deliveries().previewDelivery(draft_, chosen ? std::optional(chosen->id) : std::nullopt,
                                                  costume_);
}

void DeskState::stop() {
    deliveries().stopDelivery();
}

void DeskState::askToSave() {
    const auto* from = currentTemplate();
    saveName_ = from ? from->name : "";
    askingName_ = true;
}

// The name question closes whether or not the save succeeds, and message_ tells which it was.
void DeskState::save(const std::string& name) {
    askingName_ = false;
    message_ =
        deliveries().saveDeliveryTemplate(name, draft_)
            ? content::L("Saved. It is under My templates.")
            : content::L(
                  "Couldn't save that. Give it a name of up to 40 characters, and keep to 20 templates.");
}

// A pending delivery skips the draft's checks, since the draft on the desk isn't what goes out. A
// working outcome blocks a second send until the answer has replaced it.
bool DeskState::canSend() const {
    return to_.has_value() && (canPreview() || pending()) &&
           !(outcome_ && outcome_->kind == ActionOutcome::Kind::working) && !sendWithheld();
}

// A pending delivery counts as online here through shownRoute(), so its line shows even if route_
// is the local network.
std::optional<std::string> DeskState::limitLine() const {
    if (!to_ || shownRoute() != app::MessageRoute::online) return std::nullopt;
    return deliveries().deliveryLimitLine(*to_);
}

std::optional<std::string> DeskState::sendWithheld() const {
    // A pending delivery was counted already: asking about it again sends nothing new.
    if (!to_ || pending() || shownRoute() != app::MessageRoute::online) return std::nullopt;
    return deliveries().deliveryDayLimit(*to_);
}

void DeskState::send(std::function<void()> answered) {
    if (!canSend()) return;
    // Comes before the unsent delivery is forgotten: asking again about a pending one must leave
    // that record alone. canSend() has already made sure that to_ is set.
    if (pending()) return deliveries().resendPendingDelivery(awaitAnswer(std::move(answered)));
    // The send kept from an earlier run goes as a new delivery, kept as every send is.
    if (std::exchange(showsUnsent_, false)) deliveries().forgetUnsentDelivery();
    const auto chosen = pet();
    // awaitAnswer() runs while the arguments are built, so "Sending…" is in place before the call
    // and can't overwrite an answer that comes at once.
    deliveries().sendDelivery(draft_, *to_, chosen ? std::optional(chosen->id) : std::nullopt,
                                             costume_, route_, awaitAnswer(std::move(answered)));
}

void DeskState::deleteUnsent() {
    if (!std::exchange(showsUnsent_, false)) return;
    deliveries().forgetUnsentDelivery();
    outcome_.reset();
}

// Draft, recipient and pet stay, so the next send can start from what is on the desk.
void DeskState::makeNewOne() {
    deliveries().forgetPendingDelivery();
    outcome_.reset();
}

std::function<void(app::DeliverySendAnswer)> DeskState::awaitAnswer(std::function<void()> answered) {
    outcome_ = ActionOutcome::working(content::L("Sending…"));
    // A new token for each send: replacing it expires the one that an earlier callback holds, and
    // so does destroying the desk or assigning another to it. The callback checks this before it
    // touches `this`.
    sending_ = std::make_shared<int>(0);
    return [this, ticket = std::weak_ptr(sending_), answered = std::move(answered)](app::DeliverySendAnswer answer) {
        if (ticket.expired()) return;
        // Three endings: sent and sure is a success, sent but not sure is shown as unsure, and not
        // sent is a failure that says whether trying again makes sense.
        if (answer.sent)
            outcome_ = answer.sure ? ActionOutcome::success(answer.title, answer.detail)
                                   : ActionOutcome::unsure(answer.title, answer.detail);
        else
            outcome_ = ActionOutcome::failure(answer.title, answer.detail, answer.retryable);
        // Called after outcome_ is set, so the caller reads the final result. It isn't checked, so
        // send() needs a callable one.
        answered();
    };
}

} // namespace kobble::ui
