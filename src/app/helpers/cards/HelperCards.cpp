/*
 * Brings an alert to the user by the first way that fits: a scene, an update of a card already up,
 * a banner, the notch island, a desktop card, or a notification when the stage takes no card.
 * Centre alerts enter through deliver(), the others through bringOutsideCentre() or
 * deliverPetCard(), and both kinds meet in present(). A card may wait for its place, so what must
 * happen once it is seen is kept in `awaited_` by alert id until the stage reports it shown or
 * closed. An entry is taken out before it is acted on, so its effects run at most once.
 */
#include "app/helpers/cards/HelperCards.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/helpers/cards/CardContentFactory.hpp"
#include "app/helpers/cards/ComfortNudge.hpp"
#include "app/helpers/cards/DeliveringPet.hpp"
#include "app/helpers/runs/SitUpQuestion.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "core/Log.hpp"
#include "helpers/alerts/DeliveryStyle.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::app {

namespace {

// A line fills no plural block, so a whole count is written in the pets' language's digits; any
// other value stays as it came.
std::string spokenCount(const std::string& digits) {
    // The whole text must be read as a number: "25" is written in the pets' language, while "1.5"
    // stops at the point and "+3" at its sign, so both come back unchanged. So does a count too
    // large for the type.
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return digits;
    return content::Translations::number(value, content::Localizer::zida()->language);
}

// The value must be exactly "true"; a missing parameter or another spelling makes it an ordinary
// alert.
bool isCare(const helpers::HelperAlert& alert) {
    const auto care = alert.params.find("care");
    return care != alert.params.end() && care->second == "true";
}

constexpr double episodeCardSeconds = 600;
constexpr double bannerCallIn = 10; // seconds the pets at home come out for a banner

// Helpers whose alerts are live events: whatever scene runs on the stage ends to make room.
constexpr std::array<std::string_view, 5> liveHelpers{"scores", "status", "parcel", "flight", "site"};

} // namespace

// The action table and the flight scenes are built on `*around_`, `*stage_` and this object, so
// both pointers must be declared before them in the class. The reports are heard last, once the
// members their handlers use are ready.
HelperCards::HelperCards(const Doors& doors, const Service<AppShell>& shell, std::unique_ptr<HelperSurroundings> around,
                         std::unique_ptr<CardStage> stage, stage::StageReports& reports)
    : household_(doors.household), clock_(doors.clock), voice_(doors.voice), desktop_(doors.desktop),
      hooks_(doors.stage), windows_(doors.windows), shell_(shell), around_(std::move(around)), stage_(std::move(stage)),
      table_(doors, shell_, *around_, *this),
      flights_(doors, *stage_, *this) {
    hearings_.push_back(reports.on<stage::report::CardAction>(
        [this](const stage::report::CardAction& r) { cardAction(r.alert, r.action); }));
    hearings_.push_back(reports.on<stage::report::CardShown>(
        [this](const stage::report::CardShown& r) { cardShown(r.alert); }));
    hearings_.push_back(reports.on<stage::report::CardClosed>([this](const stage::report::CardClosed& r) {
        // Erasing the entry means its `seen` never runs and the alert is not noted as told. For a
        // card that was shown the entry is already gone, and this does nothing.
        awaited_.erase(r.alert.id); // closed before it ever came
        around_->helpers().dismissed(r.alert.id);
    }));
}

bool HelperCards::stageShown() const { return !hooks_.controls().isHidden() && !hooks_.controls().isPutAway(); }

bool HelperCards::studio() const { return hooks_.extras().studioBackdrop().has_value(); }

// With no database open the delivery goes on and leaves no line in the history.
void HelperCards::record(const helpers::HelperAlert& alert) {
    const auto db = household_.database();
    if (!db) return;
    // The history is a courtesy: a failed write loses one line of it, nothing else.
    if (const auto added =
            db->helpers().addHistory(alert.helper, clock_.now(), alert.card.title, alert.card.body);
        !added)
        core::log(core::LogLevel::error, "helpers", "A delivery could not be noted: " + added.error().describe());
}

std::optional<brain::Pet> HelperCards::deliveringPet(const helpers::HelperAlert& alert) const {
    const auto& brain = household_.brain();
    const auto& helpers = around_->helpers();
    const auto preferences = helpers.preferences();
    return app::deliveringPet(alert, {.household = brain.household,
                                      .preferences = preferences,
                                      .catalog = helpers.catalog(),
                                      .busy = [&brain](const core::Uuid& pet) { return brain::simmers::isApart(brain, pet); },
                                      .comfortSoftNudges = household_.settings().comfortSoftNudges});
}

// The order of the checks matters. What sends the alert back in line comes before what disturbs
// the stage, scenes come before cards, and the banner and island are tried before the desktop
// card.
void HelperCards::deliver(const helpers::HelperAlert& alert) {
    if (!desktop_.mayShow()) return;
    // Studio mode holds every card: the alert goes back in line and comes again after it.
    if (studio()) return around_->helpers().hold(alert);
    // A followed team's score plays as a scene before any card; one already played passes on.
    if (alert.helper == "scores" && !alert.params.contains("scene") && stage_->scoreScene(alert)) {
        // The scene is the whole delivery here, so the alert is noted and let go at once, without
        // a card or an entry in `awaited_`.
        around_->delivering();
        record(alert);
        around_->helpers().dismissed(alert.id);
        return;
    }
    // An id that does not parse is passed over, and the alert goes on as a new card.
    if (const auto replaces = alert.params.find("replaces"); replaces != alert.params.end()) {
        if (const auto id = core::Uuid::parse(replaces->second)) {
            // A card no longer up takes no update, and nothing is recorded.
            const bool updated = hooks_.moments().updateCard(*id, alert, cardOf(alert, std::nullopt));
            // One still waiting for its place comes under its new alert.
            if (const auto waiting = awaited_.extract(*id); updated && waiting) awaited_.emplace(alert.id, std::move(waiting.mapped()));
            // An update ends here whether or not the stage took it, so it never turns into a
            // second card.
            return;
        }
    }
    // The card before it still waits for its place: this one goes back in line behind it rather
    // than put it away unseen.
    if (hooks_.moments().cardWaiting()) return around_->helpers().hold(alert);
    // This comes after the checks that hold the alert: one that goes back in line must not end the
    // scene now playing.
    if (std::ranges::find(liveHelpers, alert.helper) != liveHelpers.end()) hooks_.moments().makeRoomForLiveEvent();
    // A followed flight's scene comes first; its card comes back once it has played.
    if (flights_.playFlightScene(alert)) return told(alert);
    flights_.dockArrived(alert);

    const auto pet = deliveringPet(alert);
    // With the pets hidden or put away a banner goes on to present(), which tells it as a
    // notification.
    if (alert.delivery == helpers::DeliveryStyle::banner && stageShown()) {
        told(alert);
        flyBanner(alert, pet);
        if (alert.alsoNotify) notify(alert);
        return;
    }
    // When the island does not take the peek, nothing has been noted or let go yet, so the alert
    // can go on as a desktop card.
    if (peekInIsland(alert, pet)) {
        told(alert);
        if (alert.alsoNotify) notify(alert);
        return;
    }
    // A care card has no spoken line; the pet's name goes above its title instead, passed to
    // present() as the eyebrow.
    const bool care = isCare(alert);
    const bool out = pet && pet->status.is<brain::PetStatus::Out>();
    std::optional<std::string> line;
    if (pet && !care) {
        // A comfort nudge, when one applies, replaces the alert's own line; its parameters are
        // filled in the same way.
        const auto nudge = comfortNudgeKey(alert, pet, household_.brain().household, household_.settings().comfortSoftNudges);
        brain::LineRequest request{.key = nudge.value_or(alert.lineKey)};
        // Only the listed names reach the line, and a parameter the alert lacks is left out rather
        // than sent empty.
        for (const auto name : lineTexts) {
            if (const auto value = alert.params.find(std::string(name)); value != alert.params.end())
                request.params.insert(*value);
        }
        for (const auto name : lineCounts) {
            if (const auto value = alert.params.find(std::string(name)); value != alert.params.end())
                request.params.emplace(value->first, spokenCount(value->second));
        }
        line = stage_->line(*pet, request);
    }
    // Only a pet that is out is named as the bringer, yet the look of a pet at home is still
    // passed for a peek.
    const stage::CardDelivery delivery{
        .pet = out ? std::optional(pet->id) : std::nullopt,
        .peekLook = pet ? std::optional(stage_->stagePet(*pet)) : std::nullopt,
        .line = std::move(line),
        .nearPet = around_->helpers().preferences().alertSpot == helpers::AlertSpot::nearPet,
        .look = CardContentFactory::look(alert, household_.content().alerts, household_.content().motions)};
    // The entry is marked as the centre's, so told() waits until the card is on screen or has
    // fallen back to a notification.
    const bool shown =
        present(alert, delivery, care && pet ? std::optional(pet->name) : std::nullopt, {.pet = pet, .fromCentre = true});
    // The notification does not wait for the pet; a card that fell back has posted it already.
    if (alert.alsoNotify && shown) notify(alert);
}

void HelperCards::flyBanner(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
    // The pets at home come out to watch it fly by; the banner is the whole delivery, no card follows.
    stage_->callEveryoneIn(bannerCallIn);
    // The banner's own words come first; an alert without them flies its title.
    const std::string text = alert.card.bannerText().value_or(alert.card.title);
    const bool out = pet && pet->status.is<brain::PetStatus::Out>();
    const auto route = FlightScenes::bannerRoute(alert);
    const auto look = CardContentFactory::look(alert, household_.content().alerts, household_.content().motions);
    // A flight route brings its own colour, ahead of the alert's style. A style with an empty
    // accent counts as none, and the choice is left to the banner.
    std::optional<std::string> accent;
    if (route)
        accent = std::string(FlightScenes::bannerAccent);
    else if (look && !look->accent.empty())
        accent = look->accent;
    hooks_.banners().flyBanner(text, out ? std::optional(stage_->stagePet(*pet)) : std::nullopt,
                               std::nullopt, accent, route);
    if (alert.sound) voice_.alertSound(audio::SoundEffect::whoosh);
    // No card will report back for a banner, so the alert is let go here; otherwise the centre
    // would not hear that it is over.
    around_->helpers().dismissed(alert.id);
}

void HelperCards::told(const helpers::HelperAlert& alert) {
    around_->delivering();
    // An alert marked "scene" had its history line written when the scene began; its card adds no
    // second one.
    if (!alert.params.contains("scene")) record(alert);
    if (const auto reminder = alert.params.find("reminderID"); reminder != alert.params.end())
        around_->helpers().reminderDelivered(reminder->second);
}

// The icon is the one the entry of the catalogue the alert came from names.
scene::DesktopCardModel HelperCards::cardOf(const helpers::HelperAlert& alert, std::optional<std::string> eyebrow) {
    return CardContentFactory::model(alert, std::move(eyebrow), &household_.content().alerts,
                                     &around_->helpers().catalog());
}

// The steps depend on their order: hold back the card that waits, store the entry, then hand over
// the card. During that last call the stage may already report the card shown, and cardShown()
// needs the entry by then.
bool HelperCards::present(const helpers::HelperAlert& alert, const stage::CardDelivery& delivery,
                          const std::optional<std::string>& eyebrow, Awaited awaited) {
    const auto model = cardOf(alert, eyebrow);
    // Done before the handover, while the stage still names the waiting card; afterwards it may
    // name the new one.
    holdBackWaiting(alert);
    // Kept before the stage hears of it: a card with a clear place comes on screen at once.
    awaited_.insert_or_assign(alert.id, std::move(awaited));
    // A hidden stage is not asked at all, so no card is left there to appear later beside the
    // notification.
    if (!stageShown() || !hooks_.moments().deliverCard(alert, model, delivery)) {
        core::log(core::LogLevel::info, "helpers", "An alert of " + alert.helper + " is told as a notification");
        notify(alert);
        // Told another way: the centre may hand out the next one.
        around_->helpers().dismissed(alert.id);
        // What waited for the card runs now, since no report of it will come; `seen` is therefore
        // called for a notification too. The alert is let go first.
        if (auto waiting = awaited_.extract(alert.id)) cameThrough(alert, std::move(waiting.mapped()));
        return false;
    }
    // cardShown() takes the entry out, so one still here after the handover belongs to a card that
    // waits. The centre is told so only for its own alerts.
    if (const auto waiting = awaited_.find(alert.id); waiting != awaited_.end()) {
        core::log(core::LogLevel::info, "helpers", "A card of " + alert.helper + " waits for a clear place");
        if (waiting->second.fromCentre) around_->helpers().cardWaits(alert.id);
    }
    return true;
}

void HelperCards::holdBackWaiting(const helpers::HelperAlert& coming) {
    const auto* waiting = hooks_.moments().cardWaiting() ? hooks_.moments().cardAlert() : nullptr;
    // The same id means the alert is being presented again; putting it back in line would bring it
    // twice.
    if (!waiting || waiting->id == coming.id) return;
    const auto found = awaited_.find(waiting->id);
    // A tip or an episode card has no place in the centre's line, so it is not held. The centre
    // gets its own copy, as the pointer belongs to the stage's card.
    if (found != awaited_.end() && found->second.fromCentre) around_->helpers().hold(helpers::HelperAlert(*waiting));
}

void HelperCards::cardShown(const helpers::HelperAlert& alert) {
    // Taking the entry out makes a second report for the same card do nothing, as does a card that
    // was never entered here.
    auto waiting = awaited_.extract(alert.id);
    if (!waiting) return;
    // Only a card on screen is seen: a scene or a notification told in its place holds nothing.
    if (waiting.mapped().fromCentre) around_->helpers().cardSeen(alert.id);
    core::log(core::LogLevel::info, "helpers",
              "A card of " + alert.helper + " is shown" +
                  (alert.params.contains("lateNote") ? ", saying it comes late" : ""));
    // The sound reads the pet from the entry, so it must come before the next line moves the entry
    // away.
    playArrival(alert, waiting.mapped().pet);
    cameThrough(alert, std::move(waiting.mapped()));
}

void HelperCards::cameThrough(const helpers::HelperAlert& alert, Awaited awaited) {
    // The centre's noting comes before `seen`, so the callback finds the alert already counted as
    // told. Either part may be absent: a tip has no noting, a centre alert no callback.
    if (awaited.fromCentre) told(alert);
    if (awaited.seen) awaited.seen();
}

// True means the island has taken the alert, and it is already let go; on false nothing has been
// changed and the caller brings a card.
bool HelperCards::peekInIsland(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
    // A card with buttons needs the desktop, where they can be pressed.
    if (alert.delivery != helpers::DeliveryStyle::peek || !alert.card.actions.empty() || !household_.settings().useNotch ||
        !stageShown())
        return false;
    const auto card = cardOf(alert, std::nullopt);
    // The body and symbol come from the dressed card, the title from the alert itself. An empty
    // body becomes no detail, and without a pet the mood is neutral.
    const scene::NotchIslandModel island{
        .title = alert.card.title,
        .detail = card.body.empty() ? std::nullopt : std::optional(card.body),
        .symbol = card.icon,
        .pet = pet ? std::optional(stage_->stagePet(*pet).look) : std::nullopt,
        .mood = pet ? pet->mood : core::Mood::neutral,
        .accent = card.style ? std::optional(card.style->accent) : std::nullopt};
    // How long a peek stays depends on its urgency; where no length is given, zero is passed on.
    const auto seconds = helpers::stays(helpers::DeliveryStyle::peek, alert.urgency);
    if (!hooks_.moments().notchAlert(island, seconds.value_or(0))) return false;
    if (alert.sound) voice_.alertSound(audio::SoundEffect::pop);
    // The island lets it go by itself: the centre may hand out the next one.
    around_->helpers().dismissed(alert.id);
    return true;
}

void HelperCards::playArrival(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
    if (!alert.sound || studio()) return;
    // A pet that walks in with the card calls with its own voice. A peek, or a pet that is not
    // out, gets the plain pop: the same pet out on the desktop is heard for a walk-in and not for
    // a peek.
    const bool walks = pet && pet->status.is<brain::PetStatus::Out>() && alert.delivery != helpers::DeliveryStyle::peek;
    if (walks) return stage_->voice(pet->id);
    voice_.alertSound(audio::SoundEffect::pop);
}

void HelperCards::notify(const helpers::HelperAlert& alert) { voice_.notify(alert.card.title, alert.card.body); }

void HelperCards::withdraw(const helpers::HelperAlert& alert) {
    // The ids are compared so that withdrawing an old alert cannot close a newer card that has
    // taken its place.
    const auto* up = hooks_.moments().cardAlert();
    if (up && up->id == alert.id) hooks_.moments().closeCard(stage::CardCloseReason::resolved);
}

void HelperCards::deliverTip(const helpers::HelperAlert& alert) {
    if (desktop_.mayShow()) bringOutsideCentre(alert);
}

// The entry is not marked as the centre's, so the card gets no history line, is not reported as
// seen or waiting, and is not held when another replaces it. `seen` still runs, also when the card
// falls back to a notification.
void HelperCards::bringOutsideCentre(const helpers::HelperAlert& alert, bool nearPet, std::function<void()> seen) {
    const auto pet = deliveringPet(alert);
    const bool out = pet && pet->status.is<brain::PetStatus::Out>();
    (void)present(alert,
                  {.pet = out ? std::optional(pet->id) : std::nullopt,
                   .peekLook = pet ? std::optional(stage_->stagePet(*pet)) : std::nullopt,
                   .nearPet = nearPet,
                   .look = CardContentFactory::look(alert, household_.content().alerts, household_.content().motions)},
                  std::nullopt, {.pet = pet, .seen = std::move(seen)});
}

std::vector<scene::PetMenuItem> HelperCards::awakeMenuItems(const core::Uuid& pet) {
    // The note of a computer kept awake is looked at before the pet, so the row to end it is there
    // even for a pet that is not out.
    if (around_->helpers().awakeNote())
        return {scene::PetMenuItem("awake.stop", content::L("Let the computer sleep"), "moon.zzz",
                                   scene::PetMenuItem::Tone::normal, [this, alive = std::weak_ptr(alive_)] {
                                       if (!alive.expired()) around_->helpers().letComputerSleep();
                                   })};
    // An unknown pet, or one not out, gets no row.
    const auto* found = household_.brain().household.pet(pet);
    if (found == nullptr || !found->status.is<brain::PetStatus::Out>()) return {};
    return {scene::PetMenuItem("awake.start", content::L("Sit up with the computer…"), "cup.and.saucer",
                               scene::PetMenuItem::Tone::normal, [this, alive = std::weak_ptr(alive_), pet] {
                                   if (!alive.expired()) askSitUp(pet);
                               })};
}

void HelperCards::askSitUp(const core::Uuid& pet) {
    // Looked up again, since the pet may have left the household between opening the menu and
    // pressing the row.
    const auto* found = household_.brain().household.pet(pet);
    if (found == nullptr) return;
    // The answer comes later through the callback. It captures no pet: the pet serves for the name
    // in the question, and the hold itself needs the minutes and the screen choice.
    windows_.open(windows::Question{SitUpQuestion::question(found->name), [this, alive = std::weak_ptr(alive_)](QuestionAnswer answer) {
        // Without a choice the answer starts nothing.
        const auto choice = SitUpQuestion::chosen(answer);
        // A refusal is told by the note the hold leaves; nothing more to say here.
        if (choice && !alive.expired()) (void)around_->helpers().startSitUp(choice->minutes, choice->keepScreen);
    }});
}

void HelperCards::deliverEpisodeCard(const episodes::Episode& episode, const brain::PetNames& names) {
    if (!desktop_.mayShow()) return;
    const core::Date now = clock_.now();
    // The id is built from the episode's, so the same episode gives the same alert id each time.
    // The second date lies 600 seconds, ten minutes, after the first.
    auto alert = helpers::HelperAlert::make("brief", "episode-" + episode.id.text(), helpers::Urgency::low,
                                            CardContentFactory::episodeCard(episode, names), now,
                                            now.adding(episodeCardSeconds));
    // As a walk-in, the card arrives with the pet's own voice when that pet is out and the alert
    // has sound.
    alert.delivery = helpers::DeliveryStyle::walkIn;
    bringOutsideCentre(alert);
}

// The caller names the pet, so the helpers' own choice is not asked, and the line comes ready
// made.
void HelperCards::deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                                 const std::optional<std::string>& line) {
    if (!desktop_.mayShow()) return;
    const auto* record = household_.brain().household.pet(pet);
    // A copy, because the card may wait for its place and the entry then outlives this look into
    // the household. A pet no longer found leaves the look empty, while its id is still passed on.
    const std::optional<brain::Pet> bringer = record ? std::optional(*record) : std::nullopt;
    present(alert,
            {.pet = pet,
             .peekLook = bringer ? std::optional(stage_->stagePet(*bringer)) : std::nullopt,
             .line = line,
             .look = CardContentFactory::look(alert, household_.content().alerts, household_.content().motions)},
            std::nullopt, {.pet = bringer});
}

void HelperCards::deliverStraight(const helpers::HelperAlert& alert, bool nearPet) {
    if (desktop_.mayShow()) bringOutsideCentre(alert, nearPet);
}

// When the desktop may not show anything, the card is not brought and `seen` is not called.
void HelperCards::deliverStraight(const helpers::HelperAlert& alert, std::function<void()> seen) {
    if (desktop_.mayShow()) bringOutsideCentre(alert, false, std::move(seen));
}

// This asks the stage, not `awaited_`, so cards that came outside the centre count as well.
bool HelperCards::showingCard() const { return hooks_.moments().cardAlert() != nullptr; }

// Closes whichever card is up, without comparing ids as withdraw() does.
void HelperCards::closeCard() { hooks_.moments().closeCard(stage::CardCloseReason::resolved); }

} // namespace kobble::app
