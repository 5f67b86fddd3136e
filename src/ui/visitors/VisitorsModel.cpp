/*
 * Builds the maps behind the visitors window (the stray at the door, the running or next event,
 * the check-in card) and passes the window's actions on through the household door. The reads
 * start from the household's current brain and fall back to a reduced or empty map when it is
 * missing. They combine it with content, calendar and event data from the surroundings, and
 * translate the text on the way. Apart from the revision that refresh counts up, these methods
 * change no state here; an action's effect shows when the maps are read again.
 */
#include "ui/visitors/VisitorsModel.hpp"

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/calendar/CheckInReward.hpp"
#include "episodes/checkin/CheckInService.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/visitors/CheckInDays.hpp"
#include "ui/visitors/CheckInIcon.hpp"
#include "ui/visitors/VisitorsReads.hpp"
#include "ui/visitors/VisitorsSurroundings.hpp"

#include <QVariantList>

namespace kobble::ui {

namespace {

QString visitorText(const std::string& text) { return qUtf8(text); }

// The household's progress for the event; none before it began.
const brain::EventProgress* progressOf(const brain::Household& household, const std::string& event) {
    // Looks up without adding an entry. The pointer leads into the household's own map, so it is
    // good only while that household stays unchanged.
    const auto found = household.events.find(event);
    return found == household.events.end() ? nullptr : &found->second;
}

// The finalists are listed as soon as they are known, but can be picked only on the finale day and
// only until a pick is made. Before that day the footer names the finale; on the day it stays
// empty until the pick, then names the winner.
QVariantMap finaleCard(const brain::Household& household, const episodes::EventCalendar::ActiveEvent& event,
                       const brain::EventProgress& progress, const std::string& language) {
    const bool decided = progress.finalePick.has_value();
    QVariantList finalists;
    for (const auto& id : progress.finalists) {
        const brain::Pet* pet = household.pet(id);
        // A finalist who is no longer in the household is left out of the card.
        if (!pet) continue;
        finalists.append(QVariantMap{{"id", visitorText(id.text())},
                                     {"name", visitorText(pet->name)},
                                     {"picked", progress.finalePick == id},
                                     // The winner smiles; the others show how they feel.
                                     {"mood", visitorText(std::string(core::enumId(progress.finalePick == id ? core::Mood::happy : pet->mood)))},
                                     {"enabled", !decided && event.isFinaleDay()}});
    }
    // The pick outlives the pet: an id with no pet behind it gives null, so the footer below must
    // test the pointer and not `decided`.
    const brain::Pet* picked = decided ? household.pet(*progress.finalePick) : nullptr;
    std::string footer;
    if (picked) footer = content::L("You picked {name}. Everyone will remember.", {{"name", picked->name}});
    else if (!event.isFinaleDay())
        footer = content::L("Pick on {finale}.", {{"finale", visitors::inSentence(content::L(event.event.finale.name), language)}});
    return {{"choice", visitorText(event.event.finale.choice)}, {"finalists", finalists}, {"footer", visitorText(footer)}};
}

} // namespace

VisitorsSurroundings::~VisitorsSurroundings() = default;

void VisitorsModel::refresh() {
    // Counted up before the signal, so a reader woken by `changed` already sees the new number.
    ++revision_;
    Q_EMIT changed();
}

QString VisitorsModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

QVariantMap VisitorsModel::stray() const {
    const brain::Brain* brain = household_.brain();
    if (!brain) return {{"atDoor", false}};
    const auto& household = brain->household;
    const content::ContentBundle& content = visitors_.content();
    const auto door = visitors::atTheDoor(household, content.strays);
    // With nobody at the door the map holds `atDoor` alone, so readers must check that key before
    // the others.
    if (!door) return {{"atDoor", false}};
    const brain::StrayVisit& visit = *door->visit;
    // A visit can be known before the stray arrives; until then there is no line, the status says
    // it is on its way and feeding is off.
    const auto line = visit.arrived ? visitors::strayLine(household, visit, content.lines) : std::nullopt;
    // Feeding closes at three: with two feeds the label reads "Feed (2/3)" and `canFeed` is true,
    // with three it reads "Feed (3/3)" and `canFeed` is false.
    return {{"atDoor", true},
            {"id", visitorText(door->stray->id)},
            {"name", visitorText(door->stray->name)},
            {"status", visitorText(content::L(visit.arrived ? "Stray · only here today" : "Arriving later today"))},
            {"arrived", visit.arrived},
            {"line", visitorText(line.value_or(""))},
            {"hint", visitorText(visitors::strayHint(household, *door->stray))},
            {"timeLeft", visitorText(visitors::timeLeft(visit, household_.now(), visitors_.calendar()))},
            {"feeds", visit.feeds},
            {"asked", visit.askedToMoveIn},
            {"canFeed", visit.arrived && visit.feeds < 3},
            {"feedLabel", visitorText(content::L("Feed ({count}/3)", {{"count", content::LN(visit.feeds)}}))}};
}

QVariantMap VisitorsModel::event() const {
    const brain::Brain* brain = household_.brain();
    auto event = visitors_.runningEvent();
    // Must be noted before the fallback below, after which `event` may hold the next event and no
    // longer tells the two cases apart.
    const bool running = event.has_value();
    if (!event) event = visitors_.nextEvent();
    if (!brain || !event) return {{"event", false}, {"title", visitorText(content::L("Next event"))}, {"range", QString()}};
    const auto& household = brain->household;
    const core::Calendar calendar = visitors_.calendar();
    const core::Date start = event->start;
    // The show is on the sixth day and the range closes on the eighth: an event starting on the
    // 10th has its show on the 15th and ends on the 17th. A date the calendar can't work out falls
    // back to the start.
    const core::Date showDate = calendar.addingDays(start, 5).value_or(start);
    const std::string language = visitors_.language();
    const std::string finale = visitors::inSentence(content::L(event->event.finale.name), language);

    QVariantList performers;
    // Takes the first three pets that are out on the desktop, the same number the stage picture
    // draws. Their ids go into that picture's path.
    for (const auto& pet : household.presentZida()) {
        if (performers.size() == 3) break;
        if (pet.status.is<brain::PetStatus::Out>()) performers.append(visitorText(pet.id.text()));
    }
    QVariantMap shown{
        {"event", true},
        {"running", running},
        {"title", visitorText(content::L(event->event.name))},
        {"range", visitorText(visitors_.writtenDate(VisitorDate::monthDay, start) + " \u2013 " +
                              visitors_.writtenDate(VisitorDate::day, calendar.addingDays(start, 7).value_or(start)))},
        {"showChip", visitorText(content::L(event->event.finale.name) + " \u00B7 " + visitors_.writtenDate(VisitorDate::weekdayDay, showDate))},
        {"performers", performers}};
    // A coming event stops here, so its map has no `reminded`, `remindLabel` or `finale` key.
    if (!running) {
        shown["heading"] = visitorText(content::L("Starts {date}", {{"date", visitors_.writtenDate(VisitorDate::weekdayMonthDay, start)}}));
        shown["body"] = visitorText(content::L("Eight days of rehearsals on your desktop, then {finale}, where you pick the winner.",
                                               {{"finale", finale}}));
        shown["line"] = QString();
        return shown;
    }
    // May be null even while the event runs; the reminder then reads as not set and no finale card
    // is added.
    const brain::EventProgress* progress = progressOf(household, event->event.id);
    const bool reminded = progress && progress->remindShowNight;
    shown["heading"] = visitorText(content::L("Rehearsals all week, show on {day}", {{"day", visitors_.writtenDate(VisitorDate::weekday, showDate)}}));
    shown["body"] = visitorText(content::L(
        "Zida practice their acts on your desktop. On {finale} you pick the winner, and everyone remembers who you picked.",
        {{"finale", finale}}));
    shown["reminded"] = reminded;
    shown["remindLabel"] = visitorText(content::L(reminded ? "Reminder set" : "Remind me"));
    // With nobody out there is no one to rehearse, so the line stays empty.
    shown["line"] = performers.isEmpty() ? QString() : visitorText(visitors::rehearsalLine(household, *event, visitors_.content().lines).value_or(""));
    // The key is added only once there are finalists, so its presence tells the window whether to
    // show the card.
    if (progress && !progress->finalists.empty()) shown["finale"] = finaleCard(household, *event, *progress, language);
    return shown;
}

QVariantMap VisitorsModel::checkIn() const {
    const brain::Brain* brain = household_.brain();
    const episodes::EventCalendar* events = visitors_.eventCalendar();
    // Without a brain or an event calendar the whole map is empty, with no `days` or `title` key.
    if (!brain || !events) return {};
    const auto& household = brain->household;
    const episodes::CheckInService service;
    const bool claimedToday = service.claimedToday(*brain);
    const auto active = events->active(brain->now(), brain->calendar());
    const core::Date now = household_.now();
    const core::Calendar calendar = visitors_.calendar();
    const std::string language = visitors_.language();
    // A rare item is written as a fixed prefix followed by the name of the frog's coat; the prefix
    // alone marks it as rare.
    const auto isRare = [](const std::string& item) { return item.starts_with(episodes::CheckInReward::rarePrefix); };
    const auto drawn = [this](std::string_view symbol) { return visitors_.hasIcon(symbol); };

    QVariantList days;
    for (const auto& day : checkin::days(household, events->everyday(), active, now, calendar)) {
        const bool rare = isRare(day.item);
        // The finale is recognised by its untranslated name, so the event's calendar must spell it
        // exactly as the finale does.
        const bool finale = active && day.item == active->event.finale.name;
        const QString header = day.isToday ? visitorText(content::L("TODAY"))
                                           : visitorText(visitors_.writtenDate(VisitorDate::weekdayDay, day.date)).toUpper();
        const std::string label = rare ? std::string(episodes::CheckInReward::rareFrogName) : content::L(day.item);
        std::string frog;
        // The coat name after the prefix is looked up as a frog fur colour. Its "#" is dropped
        // because the "frog/" picture path takes just the six hex digits. For other items `frog`
        // stays empty.
        if (rare) {
            const auto coat = std::string_view(day.item).substr(episodes::CheckInReward::rarePrefix.size());
            frog = household_.fur(coat, core::Kind::frog);
            if (frog.starts_with('#')) frog.erase(0, 1);
        }
        // `claimed` comes from the day's own mark, while `claimable` needs both today's cell and
        // no claim yet today. The finale's star wins over the item's own symbol.
        days.append(QVariantMap{{"index", day.index},
                                {"header", header},
                                {"label", visitorText(label)},
                                {"symbol", visitorText(finale ? "star.fill" : CheckInIcon::symbol(day.item, drawn))},
                                {"frog", visitorText(frog)},
                                {"rare", rare},
                                {"finale", finale},
                                {"mystery", day.item == episodes::CheckInReward::mysteryGuest},
                                {"today", day.isToday},
                                {"claimed", day.claimed},
                                {"claimable", day.isToday && !claimedToday}});
    }

    std::string todayLine;
    // On a day without a reward the sentence is left out.
    if (const auto reward = events->reward(now, calendar)) {
        const std::string name = isRare(reward->item) ? content::L("Sparkle, a rare golden frog")
                                                      : visitors::inSentence(content::L(reward->item), language);
        todayLine = content::L("Today: {reward}.", {{"reward", name}});
    }
    if (active) {
        const auto& items = active->event.calendar;
        const auto rareDay = std::ranges::find_if(items, isRare);
        // Without a rare item this equals the number of items; the test against the end on the
        // next line keeps that value from being used. With the frog at index 6 and today at index
        // 2, the sentence names the weekday of start + 6; from day 6 on it is gone.
        const auto index = static_cast<int>(rareDay - items.begin());
        if (rareDay != items.end() && active->dayIndex < index)
            todayLine += content::L(" {day}: Sparkle, a rare golden frog who only visits this week.",
                                    {{"day", visitors_.writtenDate(VisitorDate::weekday, calendar.addingDays(active->start, index).value_or(now))}});
    }

    // Two sources share one list: missed event items carry their day's index, lost and found items
    // carry -1. `label` is translated for display, while `item` keeps the original text because
    // claimExtra sends it back to the engine.
    QVariantList extras;
    for (const auto& missed : service.missedEventItems(*brain, *events))
        extras.append(QVariantMap{{"label", visitorText(content::L(missed.item))}, {"item", visitorText(missed.item)}, {"index", missed.index}});
    for (const auto& item : household.checkIn.lostAndFound)
        extras.append(QVariantMap{{"label", visitorText(content::L(item))}, {"item", visitorText(item)}, {"index", -1}});

    // The catch-up text picks its plural by the count: in English 1 gives "1 free catch-up left"
    // and 0 gives "0 free catch-ups left". `extrasOpen` turns false once the stored claim day
    // equals the household's day, and true again when that day moves on.
    return {{"title", visitorText(checkin::title(active))},
            {"streak", visitorText(content::L("{count}-day streak", {{"count", content::LN(service.streak(*brain))}}))},
            {"catchUp", visitorText(content::L("\u00B7 {count, plural, one {# free catch-up left} other {# free catch-ups left}}",
                                                {{"count", std::to_string(checkin::catchUpsLeft(household))}}))},
            {"todayLine", visitorText(todayLine)},
            {"days", days},
            {"extras", extras},
            {"extrasOpen", household.checkIn.lostAndFoundClaimDay != household.day}};
}

// Names no day or item; which reward is claimed is left to the engine.
void VisitorsModel::claimCheckIn() { household_.actOnEngine(episodes::EngineInput(episodes::input::ClaimCheckIn{})); }

// Takes the `item` and `index` of an entry in `extras`. The -1 of a lost and found item becomes no
// index, while 0 is a real one, the event's first day.
void VisitorsModel::claimExtra(const QString& item, int eventIndex) {
    household_.actOnEngine(episodes::EngineInput(episodes::input::ClaimExtra{
        stdUtf8(item), eventIndex < 0 ? std::nullopt : std::optional<std::int64_t>(eventIndex)}));
}

void VisitorsModel::feed() { household_.actOnEngine(episodes::EngineInput(episodes::input::FeedStray{})); }

void VisitorsModel::acceptStray() { household_.actOnEngine(episodes::EngineInput(episodes::input::AcceptStray{})); }

// Unlike the other actions this is a call of its own on the household door, not an engine input.
void VisitorsModel::shoo() { household_.sendStrayAway(); }

void VisitorsModel::remindShowNight(bool on) { household_.actOnEngine(episodes::EngineInput(episodes::input::RemindShowNight{on})); }

// Expects the `id` text from the finalist's card; text that doesn't parse as a UUID does nothing.
void VisitorsModel::pickFinale(const QString& pet) {
    if (const auto id = core::Uuid::parse(stdUtf8(pet))) household_.actOnEngine(episodes::EngineInput(episodes::input::PickFinaleWinner{*id}));
}

} // namespace kobble::ui
