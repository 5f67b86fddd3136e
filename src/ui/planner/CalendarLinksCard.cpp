/*
 * Keeps the typed link and name of the calendar card, passes them to the planner and tells the
 * user how it went. `card` builds the whole picture anew from the settings, the planner and the
 * online state. Connecting and reading end in a callback, which may come after the card is gone
 * and therefore checks `alive_` first. Each outcome goes through `notify`, which replaces the one
 * notice shown, and `bump` then announces the change.
 */
#include "ui/planner/CalendarLinksCard.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/plans/LivePlanner.hpp"
#include "app/plans/Planner.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/settings/CalendarLink.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Date.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "ui/kit/Components.hpp"

#include <algorithm>
#include <set>

namespace kobble::ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Spaces and tabs only: a link of line breaks alone may still be handed on, and the planner
// refuses it with its own words.
bool blankLink(const std::string& link) { return link.find_first_not_of(" \t") == std::string::npos; }

} // namespace

// An empty `notice` means none is shown. `notices` only grows, to number them. `disconnecting` is
// a copy of the link being asked about, so its title doesn't depend on the settings still holding
// it.
struct CalendarLinksCard::State {
    QVariantMap notice;
    int notices = 0;
    std::optional<app::CalendarLink> disconnecting;
};

CalendarLinksCard::CalendarLinksCard(const app::Doors& doors, app::Planner& planner, PlannerDesktop& desktop, QObject* parent)
    : QObject(parent), household_(doors.household), online_(doors.online), clock_(doors.clock), planner_(planner),
      desktop_(desktop), state_(std::make_unique<State>()) {}

// Defined here because the `unique_ptr` can only destroy `State` where the struct is complete.
CalendarLinksCard::~CalendarLinksCard() = default;

// The number moves before the signal, so whoever answers the signal already reads the new one.
void CalendarLinksCard::bump() {
    ++revision_;
    Q_EMIT changed();
}

void CalendarLinksCard::refresh() { bump(); }

QString CalendarLinksCard::name() const { return q(name_); }

void CalendarLinksCard::setName(const QString& name) {
    if (name.toStdString() == name_) return;
    name_ = name.toStdString();
    bump();
}

// Typing goes through here, and `card` uses the link only to see whether it is blank. So only that
// flip is announced: "" to "h" signals, "h" to "ht" doesn't, which saves rebuilding the card at
// each key.
void CalendarLinksCard::setLink(const QString& link) {
    const bool wasBlank = blankLink(link_);
    link_ = link.toStdString();
    if (wasBlank != blankLink(link_)) bump();
}

QString CalendarLinksCard::paste() {
    // With no text to paste, the typed link stays and is returned as it was.
    if (const auto text = desktop_.pastedText()) {
        link_ = *text;
        bump();
    }
    return q(link_);
}

void CalendarLinksCard::notify(std::string kind, std::string title, std::optional<std::string> detail,
                               std::optional<std::string> highlight) {
    QVariantMap outcome{{"kind", q(kind)}, {"title", q(title)}};
    if (detail) outcome.insert("detail", q(*detail));
    // Each notice gets a new id, "1", "2" and so on, so the same words twice in a row still count
    // as two notices. `highlight` is the id of the row to point out, or empty.
    state_->notice = {{"id", QString::number(++state_->notices)},
                      {"outcome", outcome},
                      {"highlight", highlight ? q(*highlight) : QString()},
                      {"choices", QVariantList{}}};
    bump();
}

QVariantMap CalendarLinksCard::card() const {
    const auto links = household_.settings().calendarLinks;
    const bool online = online_.online();
    const core::Date now = clock_.now();
    QVariantList rows;
    for (const auto& link : links) {
        // A link can stand in the settings while the planner no longer holds it. Its row then
        // shows the host alone, the status "problem" and a disabled "Read now".
        const bool held = planner_.linkHeld(link.id);
        const std::string count =
            std::to_string(planner_.plan().feedCount(app::LivePlanner::sourceOf(link.id)));
        const std::string read = link.syncedAt ? relativeDate(*link.syncedAt, now) : content::L("not yet");
        // A held link with one assignment that was never read ends in "1 assignment · read not
        // yet".
        rows.push_back(QVariantMap{
            {"id", q(link.id.text())},
            {"title", q(app::LivePlanner::tagOf(link))},
            {"subtitle", held ? q(content::L("{host} · {count, plural, one {# assignment} other {# assignments}} · read {read}",
                                             {{"host", link.host}, {"count", count}, {"read", read}}))
                              : q(link.host)},
            {"symbol", QStringLiteral("graduationcap")},
            {"status", held ? QStringLiteral("ok") : QStringLiteral("problem")},
            {"statusText", held ? QString() : q(content::L("This computer has lost the link. Remove it and add it again."))},
            {"actions", QVariantList{QVariantMap{{"label", q(content::L("Read now"))}, {"disabled", !held || !online}}}}});
    }
    const QVariantMap limit{
        {"used", int(links.size())},
        {"max", maxLinks},
        {"reason", q(content::L("You've connected {count} calendar links. Disconnect one to add another.",
                                {{"count", content::LN(maxLinks)}}))},
        {"showsCount", true}};
    // QML reads an empty QVariant as undefined, and the list editor shows a notice unless it is null.
    QVariant disconnecting = QVariant::fromValue(nullptr);
    if (state_->disconnecting)
        disconnecting = QVariantMap{{"id", q(state_->disconnecting->id.text())},
                                    {"title", q(app::LivePlanner::tagOf(*state_->disconnecting))}};
    return {{"intro", links.empty()},
            {"offline", !online},
            {"canAdd", online && !blankLink(link_)},
            {"rows", rows},
            {"limit", limit},
            {"notice", state_->notice.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(state_->notice)},
            {"disconnecting", disconnecting}};
}

void CalendarLinksCard::connect() {
    // The planner's answer brings only a problem or none, not the new link. The ids from before
    // the call are kept to tell it from the others afterwards.
    std::set<core::Uuid> before;
    for (const auto& link : household_.settings().calendarLinks) before.insert(link.id);
    notify("working", content::L("Connecting…"));
    const std::string name = helpers::trimWhite(name_);
    // White space around the name is already gone and doesn't count. A name that is too long never
    // reaches the planner, but `addFinished` is still sent, as it is after the planner's answer,
    // so that the attempt is seen to end.
    if (core::graphemeCount(name, longestName + 1) > longestName) {
        notify("failure", content::L("That name is too long"), content::L("Keep it under 40 letters."));
        Q_EMIT addFinished();
        return;
    }
    // A name of white space alone is handed on as no name.
    planner_.connectCalendar(
        link_, name.empty() ? std::nullopt : std::optional(name),
        [this, alive = std::weak_ptr(alive_), before](std::optional<std::string> problem) {
            // Must come before anything that touches `this`: the weak pointer is captured by value
            // and can be asked even when the card is gone.
            if (alive.expired()) return;
            Q_EMIT planChanged();
            Q_EMIT addFinished();
            // A refused link keeps what the user typed, to be put right.
            if (problem) return notify("failure", content::L("Couldn't connect that calendar"), *problem);
            // Reached only on success. The signal goes with the clearing because the link was
            // emptied here, not by the user.
            link_.clear();
            name_.clear();
            Q_EMIT linkCleared();
            const auto links = household_.settings().calendarLinks;
            // With A and B before and A, B and C now, this finds C.
            const auto made = std::ranges::find_if(links, [&](const auto& l) { return !before.contains(l.id); });
            // Without a new id there is no tag, count or row to name, so the notice uses general
            // words and no highlight.
            if (made == links.end())
                return notify("success", content::L("Connected {tag}", {{"tag", content::L("the calendar")}}),
                              content::L("{count, plural, one {# assignment} other {# assignments}} came in. It reads "
                                         "again every few hours; ticking one off here stays here.",
                                         {{"count", "0"}}));
            const std::string count =
                std::to_string(planner_.plan().feedCount(app::LivePlanner::sourceOf(made->id)));
            notify("success", content::L("Connected {tag}", {{"tag", app::LivePlanner::tagOf(*made)}}),
                   content::L("{count, plural, one {# assignment} other {# assignments}} came in. It reads "
                              "again every few hours; ticking one off here stays here.",
                              {{"count", count}}),
                   made->id.text());
        });
}

void CalendarLinksCard::sync(const QString& id) {
    const auto links = household_.settings().calendarLinks;
    const auto uuid = core::Uuid::parse(id.toStdString());
    // An id that doesn't parse matches no link; `uuid` is tested first, so the empty optional
    // isn't read.
    const auto link = std::ranges::find_if(links, [&](const auto& l) { return uuid && l.id == *uuid; });
    if (link == links.end()) return;
    const std::string tag = app::LivePlanner::tagOf(*link);
    notify("working", content::L("Reading {tag}…", {{"tag", tag}}));
    // `link` points into the local `links`, which is gone when the answer comes, so the tag and
    // the row's id are captured as copies.
    planner_.syncCalendar(link->id, [this, alive = std::weak_ptr(alive_), tag, row = link->id.text()](std::optional<std::string> problem) {
        if (alive.expired()) return;
        Q_EMIT planChanged();
        if (problem) return notify("failure", content::L("Couldn't read {tag}", {{"tag", tag}}), *problem);
        notify("success", content::L("{tag} is up to date", {{"tag", tag}}), std::nullopt, row);
    });
}

void CalendarLinksCard::askDisconnect(const QString& id) {
    const auto links = household_.settings().calendarLinks;
    const auto found = std::ranges::find_if(links, [&](const auto& l) { return q(l.id.text()) == id; });
    // An id that matches no link clears any question already open.
    state_->disconnecting = found != links.end() ? std::optional(*found) : std::nullopt;
    bump();
}

void CalendarLinksCard::disconnect(bool keepRecord) {
    if (!state_->disconnecting) return;
    // Takes the link out and closes the question before the planner is called, so a second call
    // returns at once. The copy still gives the tag for the notice after the link is removed.
    const app::CalendarLink link = *std::exchange(state_->disconnecting, std::nullopt);
    planner_.disconnectCalendar(link.id, keepRecord);
    Q_EMIT planChanged();
    notify("success", content::L("Disconnected {tag}", {{"tag", app::LivePlanner::tagOf(link)}}),
           keepRecord ? content::L("Kobble forgot the link. The finished and past assignments stay as a record.")
                      : content::L("Kobble forgot the link and took its assignments out."));
}

// Only the question goes; the link and its assignments stay as they are.
void CalendarLinksCard::dismissQuestion() {
    state_->disconnecting.reset();
    bump();
}

} // namespace kobble::ui

#include "moc_CalendarLinksCard.cpp"
