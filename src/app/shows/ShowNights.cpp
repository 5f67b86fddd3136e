#include "app/shows/ShowNights.hpp"

#include "app/dates/CivilDay.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNight.hpp"
#include "brain/group/shows/ShowPlanner.hpp"
#include "brain/household/Household.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/alerts/HelperAlert.hpp"

namespace kobble::app {

using content::L;

void ShowNights::showtimeTick() {
    updateNextShow();
    const core::Date now = port_.now();
    // A card nobody answered waits until its evening is over.
    if (pending_ && pending_->startsAt.adding(ShowNight::eveningSeconds) <= now) pending_.reset();
    if (pending_ || !next_ || next_->around > now) return;
    offer(*next_);
}

void ShowNights::updateNextShow() {
    const auto due = port_.switchedOn()
                         ? ShowNight::nextShowtime({port_.settings(), port_.household(), port_.catalog()},
                                                   port_.now(), port_.calendar())
                         : std::nullopt;
    next_ = due ? std::optional(Next{due->show->id, due->at}) : std::nullopt;
}

void ShowNights::offer(const Next& due) {
    const content::ShowDefinition* show = port_.catalog().show(due.show);
    if (!show) return;
    const core::Date now = port_.now();
    helpers::CardContent card{.title = L("Showtime: {show}", {{"show", L(show->name)}}),
                              .body = L("The pets are ready to put on tonight's show."),
                              .actions = {{.id = "showWatch", .label = L("Watch")},
                                          {.id = "showSkip", .label = L("Not tonight")}}};
    port_.deliver(helpers::HelperAlert::make("showtime", "showtime-" + CivilDay::local(due.around, port_.calendar()).text(),
                                             helpers::Urgency::low, std::move(card), now,
                                             due.around.adding(ShowNight::eveningSeconds), std::nullopt,
                                             {{"show", show->id}}));
    pending_ = Pending{show->id, due.around};
}

void ShowNights::showCardAction(const helpers::HelperAlert& alert, std::string_view action) {
    const auto show = alert.params.find("show");
    if (show == alert.params.end()) return;
    pending_.reset();
    if (action == "showWatch") return watch(show->second);
    AppSettings settings = port_.settings();
    settings.lastShowAt = port_.now();
    markTonight(settings);
    port_.store(std::move(settings));
    if (const auto teller = draws_.pick(port_.household().outZida())) port_.speak(teller->id, "show.later");
}

void ShowNights::watch(const std::string& id) {
    const content::ShowDefinition* show = port_.catalog().show(id);
    if (!show) return;
    const brain::Household& household = port_.household();
    const bool full = port_.settings().showLength == AppSettings::ShowLength::full;
    const auto plan = brain::ShowPlanner::plan(*show, ShowNight::showCast(household), household, full, port_.facts(), draws_);
    if (!plan) return;
    port_.callIn(callInSeconds);
    if (!port_.play(*plan)) return port_.endCallIn();
    picks_ = plan->picks;
    AppSettings settings = port_.settings();
    markTonight(settings);
    port_.store(std::move(settings));
}

void ShowNights::markTonight(AppSettings& settings) const {
    settings.lastShowtimeDay = CivilDay::local(port_.now(), port_.calendar()).text();
}

} // namespace kobble::app
