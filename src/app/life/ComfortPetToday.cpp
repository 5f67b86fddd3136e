/*
 * Asks "How's today?", takes the answer and runs gentle days. A card is built here and handed to
 * the household's voice; its buttons come back as action ids, and answerToday turns those of the
 * question into a chip, stores it, and lets the pet react. A rough answer leads on to a second
 * card, a few seconds later, that offers a gentle day. Pool and line keys are put together from a
 * fixed prefix and the pet's comfort style, so the texts in the content bundle must keep to the
 * same keys.
 */
#include "app/life/ComfortPet.hpp"

#include "app/dates/CivilDay.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "signals/SignalSnapshot.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/life/ComfortCards.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSettings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <array>
#include <string>

namespace kobble::app {

namespace {

constexpr std::string_view todayPrefix = "today.";
// The order of the buttons on the card, from left off to right as they are pushed.
constexpr std::array chips{brain::TodayChip::good, brain::TodayChip::okay, brain::TodayChip::tired,
                           brain::TodayChip::busy, brain::TodayChip::rough};

std::string styleKey(std::string_view prefix, brain::ComfortStyle style) {
    return std::string(prefix) + std::string(core::enumId(style));
}

// An empty pool counts as a missing one, so callers may take the first line or draw an index
// without looking at the size.
const std::vector<content::LineEntry>* poolOf(const content::ContentBundle& content, const std::string& key) {
    const auto found = content.lines.pools.find(key);
    return found == content.lines.pools.end() || found->second.empty() ? nullptr : &found->second;
}

} // namespace

// Null when no comfort pet is chosen, when the chosen one is not in the household, and when it is
// not out. Callers need only the one check before they let it speak.
const brain::Pet* ComfortPet::petOut() const {
    const brain::Household& household = household_.brain().household;
    const brain::Pet* pet = household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
    return pet != nullptr && pet->status.is<brain::PetStatus::Out>() ? pet : nullptr;
}

// The key under which an answer is stored and looked up again. Saving, loading and pruning must
// all go through it, or the days would no longer match.
std::string ComfortPet::dayKey(core::Date date) const { return CivilDay::local(date, clock_.calendar()).text(); }

void ComfortPet::refreshContext() { changes_.updateBrainContext(desktop_.snapshot()); }

helpers::HelperAlert ComfortPet::comfortCard(const brain::Pet& pet, std::string dedupeKey, helpers::CardContent shown) const {
    const core::Date now = clock_.now();
    helpers::HelperAlert alert =
        helpers::HelperAlert::make(std::string(comfortHelper), std::move(dedupeKey), helpers::Urgency::low,
                                   std::move(shown), now, now.adding(comfortCardLife), std::nullopt,
                                   {{"care", "true"}, {"mood", "true"}}, pet.id.text());
    alert.delivery = helpers::DeliveryStyle::walkIn;
    return alert;
}

// A random line from the pool of the pet's style is the title, with a fixed text as the fallback.
// The random part of the key sets two questions on the same day apart, such as one from the tick
// and one from the menu.
helpers::HelperAlert ComfortPet::checkInCard(const brain::Pet& pet) const {
    const auto* pool = poolOf(*content_, styleKey("comfort.ask.", brain::comfortStyleOf(pet.traits)));
    helpers::CardContent card{.title = pool ? (*pool)[draw_.pick(pool->size())].text : content::L("how's today?")};
    for (const brain::TodayChip chip : chips)
        card.actions.push_back({std::string(todayPrefix) + std::string(core::enumId(chip)), brain::label(chip)});
    // This id starts with the same prefix as the chips, so answerToday does look it up, finds no
    // chip by that name and stops before anything is saved.
    card.actions.push_back({"today.skip", content::L("Not today")});
    const std::string day = std::to_string(household_.brain().household.day);
    return comfortCard(pet, "comfort-today-" + day + "-" + core::Uuid::random().text(), std::move(card));
}

helpers::HelperAlert ComfortPet::gentleHelpCard(const brain::Pet& pet, brain::ComfortStyle style) const {
    // The first line of the pool, always: the offer reads the same each time.
    const auto* pool = poolOf(*content_, styleKey("comfort.follow.", style));
    helpers::CardContent card{.title = pool ? pool->front().text : content::L("want a gentle day?"),
                              .actions = {{"comfort.gentle", content::L("Take it easy")},
                                          {"comfort.breathe", content::L("Breathe with me")},
                                          {"comfort.no", content::L("No thanks")}}};
    return comfortCard(pet, "comfort-follow-" + core::Uuid::random().text(), std::move(card));
}

void ComfortPet::askHowsToday(const brain::Pet& pet, bool fromMenu) {
    // Every ask stands for the day's own check-in, even one that reaches no stage.
    const std::int64_t day = household_.brain().household.day;
    // Comes before the card is delivered, and for the menu too: a question asked from the menu on
    // day 12 stores 12, and the tick then stays silent for the rest of that day.
    editSettings(household_, changes_, [day](AppSettings& settings) { settings.comfortAskedDay = day; });
    voice_.deliverStraight(checkInCard(pet), fromMenu);
}

// Ids with another prefix, or with a name that is no chip, are ignored. A valid answer is saved
// before the pet is looked for, so it is kept even when the comfort pet is not out to react.
void ComfortPet::answerToday(std::string_view actionId) {
    if (!actionId.starts_with(todayPrefix)) return;
    const auto chip = core::enumFromId<brain::TodayChip>(actionId.substr(todayPrefix.size()));
    if (!chip) return;
    const core::Date now = clock_.now();
    if (const auto database = household_.database()) {
        // A failed save loses today's answer only; the pet still answers.
        (void)database->moodTaps().save(dayKey(now), *chip, now);
    }
    // Read back from the database instead of being added by hand, so the week shows what was
    // really stored; an answer that failed to save does not appear in it.
    loadMoodWeek();
    const brain::Pet* pet = petOut();
    if (pet == nullptr) return;
    const brain::ComfortStyle style = brain::comfortStyleOf(pet->traits);
    // The key holds the chip first and the style second, so each pairing of the two has a key of
    // its own.
    voice_.speak(pet->id, "comfort.mood." + std::string(core::enumId(*chip)) + "." + std::string(core::enumId(style)));
    voice_.effect(pet->id, *chip == brain::TodayChip::good ? brain::StageEffect::sparkle : brain::StageEffect::hearts);
    // Nothing is offered when a gentle day is already on, as the card would propose what the user
    // has.
    if (*chip == brain::TodayChip::rough && !household_.gentleDayOn()) offerGentleHelp(*pet, style);
}

// The setting holds the household's day number and not a plain yes. It is written before the
// context is refreshed, so that the brain's update runs with the new value in place. The day
// starts even when no comfort pet is out; only the line and the hearts are left out then.
void ComfortPet::startGentleDay() {
    const std::int64_t day = household_.brain().household.day;
    editSettings(household_, changes_, [day](AppSettings& settings) { settings.gentleDay = day; });
    refreshContext();
    if (const brain::Pet* pet = petOut()) {
        voice_.speak(pet->id, styleKey("comfort.gentle.start.", brain::comfortStyleOf(pet->traits)));
        voice_.effect(pet->id, brain::StageEffect::hearts);
    }
}

// Same order as at the start: setting first, then context. Here the pet says one line that does
// not depend on its style.
void ComfortPet::endGentleDay() {
    editSettings(household_, changes_, [](AppSettings& settings) { settings.gentleDay = 0; });
    refreshContext();
    if (const brain::Pet* pet = petOut()) voice_.speak(pet->id, "comfort.gentle.end");
}

// Takes the id and the style with it, since the pet reference may not last through the delay, and
// looks the pet up again when the time comes.
void ComfortPet::offerGentleHelp(const brain::Pet& pet, brain::ComfortStyle style) {
    timer_.later(gentleHelpDelay, guard_.guarded([this, id = pet.id, style] {
                    // Dropped when the pet left the desktop meanwhile.
                    const brain::Pet* now = household_.brain().household.pet(id);
                    if (now != nullptr && now->status.is<brain::PetStatus::Out>())
                        voice_.deliverStraight(gentleHelpCard(*now, style), true);
                }));
}

} // namespace kobble::app
