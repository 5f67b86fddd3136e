/*
 * Runs show night from schedule to stage. Each tick works out the next show night and, once it is
 * due, offer sends a card and remembers it as pending. The card's answer comes back through
 * showCardAction, which either starts the show through watch or notes the skip. Both roads store
 * the day in the settings, and the next schedule is reckoned from there.
 */
#include "app/shows/ShowNights.hpp"

#include "app/dates/CivilDay.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/glue/shows/ShowDayFacts.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNight.hpp"
#include "brain/group/shows/ShowPlanner.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

using content::L;

// Apart from the random draws, which are copied, only references are kept: what the doors lead to,
// the helpers and the cast must outlive this object.
ShowNights::ShowNights(const Doors& doors, const Service<Helpers>& helpers, CastPresence& cast, core::PCG32 draws)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), voice_(doors.voice),
      desktop_(doors.desktop), stage_(doors.stage), helpers_(helpers), cast_(cast), draws_(draws) {}

const content::ShowCatalog& ShowNights::catalog() const { return household_.content().shows; }

brain::ShowFacts ShowNights::facts() const {
    const auto snapshot = desktop_.snapshot();
    return showDayFacts({snapshot, household_.brain().household, household_.settings().learnHistory, clock_.now(),
                         clock_.calendar(), helpers_->dayHeadlines()});
}

void ShowNights::showtimeTick() {
    // Comes first so that an answer given since the last tick counts; an old `next_` would bring
    // the same card again.
    updateNextShow();
    const core::Date now = clock_.now();
    // A card nobody answered waits until its evening is over.
    if (pending_ && pending_->startsAt.adding(ShowNight::eveningSeconds) <= now) pending_.reset();
    // A showtime already past is still offered while its evening lasts, as when the program starts
    // at 21:00 for a show at 20:00.
    if (pending_ || !next_ || next_->around > now) return;
    offer(*next_);
}

void ShowNights::updateNextShow() {
    const auto due = helpers_->isOn("showtime")
                         ? ShowNight::nextShowtime({household_.settings(), household_.brain().household, catalog()},
                                                   clock_.now(), clock_.calendar())
                         : std::nullopt;
    // Keeps the show's id, not the pointer into the catalogue; offer looks it up again.
    next_ = due ? std::optional(Next{due->show->id, due->at}) : std::nullopt;
}

void ShowNights::offer(const Next& due) {
    const content::ShowDefinition* show = catalog().show(due.show);
    if (!show) return;
    const core::Date now = clock_.now();
    helpers::CardContent card{.title = L("Showtime: {show}", {{"show", L(show->name)}}),
                              .body = L("The pets are ready to put on tonight's show."),
                              .actions = {{.id = "showWatch", .label = L("Watch")},
                                          {.id = "showSkip", .label = L("Not tonight")}}};
    // Named by the day of the showtime, so a card offered again for the same evening has the same
    // key.
    const auto key = "showtime-" + CivilDay::local(due.around, clock_.calendar()).text();
    voice_.deliverStraight(helpers::HelperAlert::make("showtime", key, helpers::Urgency::low, std::move(card), now,
                                                      due.around.adding(ShowNight::eveningSeconds), std::nullopt,
                                                      {{"show", show->id}}),
                           false);
    pending_ = Pending{show->id, due.around};
}

void ShowNights::showCardAction(const helpers::HelperAlert& alert, std::string_view action) {
    const auto show = alert.params.find("show");
    if (show == alert.params.end()) return;
    // Any answer frees the place for a later card, even when the show then fails to start.
    pending_.reset();
    if (action == "showWatch") return watch(show->second);
    // The settings are copied, changed and stored whole. Any action but "showWatch" ends up here
    // as a skip.
    AppSettings settings = household_.settings();
    settings.lastShowAt = clock_.now();
    markTonight(settings);
    changes_.setSettings(std::move(settings));
    if (const auto teller = draws_.pick(household_.brain().household.outZida())) voice_.speak(teller->id, "show.later");
}

void ShowNights::watch(const std::string& id) {
    const content::ShowDefinition* show = catalog().show(id);
    if (!show) return;
    const brain::Household& household = household_.brain().household;
    const bool full = household_.settings().showLength == AppSettings::ShowLength::full;
    const auto plan = brain::ShowPlanner::plan(*show, ShowNight::showCast(household), household, full, facts(), draws_);
    if (!plan) return;
    cast_.callEveryoneIn(callInSeconds);
    // The pets are called in before the stage is asked, so a refusal has to end the call again.
    // Neither picks nor day are stored then, and a later tick can offer the show while the evening
    // lasts.
    if (!stage_.shows().playShow(*plan, false, 1)) return cast_.endCallIn();
    picks_ = plan->picks;
    AppSettings settings = household_.settings();
    markTonight(settings);
    changes_.setSettings(std::move(settings));
}

void ShowNights::markTonight(AppSettings& settings) const {
    // Changes only the settings handed in; the caller stores them. ShowNight::nextShowtime reads
    // this text back through dateFromDayKey.
    settings.lastShowtimeDay = CivilDay::local(clock_.now(), clock_.calendar()).text();
}

} // namespace kobble::app
