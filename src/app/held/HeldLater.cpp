/*
 * Lets a held item be promised back at a time, when an application comes to the front or when
 * focus ends, and delivers it as a card. A menu row or the question window leads to one of the
 * scheduling methods, which replace the earlier promise, store the list and have the pet confirm.
 * The tick turns application and focus promises into a due time, then tries to bring back at most
 * one due item per call. Menu and window callbacks carry the item's id and look it up again, since
 * the list may have changed by the time they run.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/shell/SpokenTime.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {

namespace {

constexpr double cardLife = 600; // seconds
constexpr double anotherHour = 3'600;

// Keeps the order of `apps`, so an index picked among the names is also an index into `apps`.
std::vector<std::string> appNames(const std::vector<AppChoice>& apps) {
    std::vector<std::string> out;
    for (const auto& app : apps) out.push_back(app.name);
    return out;
}

helpers::HelperAlert broughtBackCard(const HeldItem& item, const std::string& petName, core::Date now,
                                     const brain::DisplayLocale& locale) {
    using content::L;
    std::string body = item.detail;
    if (item.returnMeetingStart)
        body += " · " + L("your meeting is at {time}", {{"time", spokenTime(*item.returnMeetingStart, locale)}});
    helpers::CardContent card{.title = L("{pet} brought back {item}", {{"pet", petName}, {"item", item.title}}),
                              .body = std::move(body),
                              .actions = {{.id = "heldTake", .label = L("Copy it back")},
                                          {.id = "heldLater", .label = L("In an hour")}},
                              .tag = L("BROUGHT BACK")};
    // Part of the card's key, so an item brought back again later gets a key of its own: a return
    // at 1000.7 ends in "-1000", one at 4600.2 in "-4600".
    const auto second = static_cast<long long>(std::floor(now.secondsSince1970));
    auto alert = helpers::HelperAlert::make("held", "held-" + item.id.text() + "-" + std::to_string(second),
                                            helpers::Urgency::low, std::move(card), now, now.adding(cardLife),
                                            std::string(), {{"held", item.id.text()}}, item.pet.text());
    alert.delivery = helpers::DeliveryStyle::walkIn;
    return alert;
}

} // namespace

// False for a pet the household does not know as well as for one that is away.
bool LiveHeldItems::petOut(const core::Uuid& pet) const {
    const auto* found = doors_.household.brain().household.pet(pet);
    return found && found->status.is<brain::PetStatus::Out>();
}

// Built afresh from the clock, the events and the focus at each call, so the answers fit the
// moment the menu or the question opens.
std::vector<BringBackChoice> LiveHeldItems::bringBackChoices(const std::vector<signals::CalendarEvent>& events) const {
    const core::Date now = doors_.clock.now();
    const bool focus = doors_.household.focus().has_value();
    return later::choices(now, around_->locale().calendar, later::nextMeetingStart(events, now), focus);
}

std::vector<scene::PetMenuItem> LiveHeldItems::bringBackItems(const HeldItem& item) {
    std::vector<scene::PetMenuItem> rows;
    const core::Uuid id = item.id;
    if (around_->asksInWindows()) {
        rows.push_back(row("held.later", content::L("Bring it back later…"), "clock.arrow.circlepath",
                           [this, id] { askBringBack(id); }));
    }
    // Without a window to ask in, the ready-made answers are the menu's rows.
    const auto events = doors_.desktop.snapshot().events;
    for (const auto& choice : around_->asksInWindows() ? std::vector<BringBackChoice>{} : bringBackChoices(events)) {
        rows.push_back(row("held.later." + choice.id,
                           content::L("Bring it back: {when}", {{"when", choice.title}}), "clock.arrow.circlepath",
                           [this, id, choice] {
                               // The focus flag is looked at first; a choice with neither the flag
                               // nor a time does nothing when picked.
                               if (choice.onFocusEnd) return scheduleBringBackAtFocusEnd(id);
                               if (choice.at) scheduleBringBack(id, *choice.at, choice.meetingStart);
                           }));
    }
    if (item.scheduled())
        rows.push_back(row("held.laterclear", content::L("Don't bring it back"), "xmark.circle",
                           [this, id] { clearBringBack(id); }));
    return rows;
}

// First half of each scheduling: finds the item and clears its earlier promise, so the caller
// fills in one new condition. Nothing is stored yet; the other overload does that afterwards. Null
// when the item has gone. The pointer leads into `items_` and is good only until that list
// changes.
HeldItem* LiveHeldItems::promised(const core::Uuid& held) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end()) return nullptr;
    later::clearPromise(*found);
    found->expiresAt.reset(); // an item waiting to come back does not expire
    return &*found;
}

// Second half of each scheduling, called once the new condition is set, because it stores the list
// as it stands. The pet's id is copied first, so the item is not read again after the store.
void LiveHeldItems::promised(HeldItem& item, const std::string& when) {
    const core::Uuid pet = item.pet;
    store();
    slots_.stage->speak(pet, brain::LineRequest{"later.set", {{"when", when}}}, 0, std::nullopt, SoundReason::ambient);
    slots_.life->completeStarter(StarterTask::later);
}

void LiveHeldItems::scheduleBringBack(const core::Uuid& held, core::Date at, std::optional<core::Date> meetingStart) {
    auto* item = promised(held);
    if (!item) return;
    item->returnAt = at;
    item->returnMeetingStart = meetingStart;
    const core::Date now = doors_.clock.now();
    const auto loc = around_->locale();
    // Worded from the item itself, so the time and the meeting start must be set before this; the
    // bare time is used when the item yields no description.
    const auto when = later::description(*item, now, loc).value_or(later::when(at, now, loc));
    const core::Uuid pet = item->pet;
    promised(*item, when);
    doors_.stage.heldItems().setHeldStrain(pet, 0);
}

void LiveHeldItems::scheduleBringBackAtFocusEnd(const core::Uuid& held) {
    auto* item = promised(held);
    if (!item) return;
    item->returnOnFocusEnd = true;
    promised(*item, content::L("when your focus ends"));
}

// `app` has to be the kind of id the snapshot gives for the front application, because the tick
// compares the two; `name` is what the pet says.
void LiveHeldItems::scheduleBringBack(const core::Uuid& held, const std::string& app, const std::string& name) {
    auto* item = promised(held);
    if (!item) return;
    item->returnApp = app;
    item->returnAppName = name;
    promised(*item, content::L("when you open {name}", {{"name", name}}));
}

// An item without a promise is left alone, so the pet does not announce a change that was not
// made.
void LiveHeldItems::clearBringBack(const core::Uuid& held) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end() || !found->scheduled()) return;
    later::clearPromise(*found);
    store();
    slots_.stage->speak(found->pet, "later.cleared");
}

// First makes application and focus promises due, then looks for an item to bring back, so a
// promise whose condition is met in this tick can be kept in the same one.
void LiveHeldItems::bringBackTick(const signals::SignalSnapshot& snapshot, core::Date now) {
    const auto& front = snapshot.frontAppDesktopId;
    // Runs on both ways out, even with nothing promised. An application already in front at the
    // last tick therefore does not count as opened: a promise made while it is in front waits
    // until another has been seen there and it returns.
    const auto done = [&] { bringBackFrontApp_ = front; };
    if (std::ranges::none_of(items_, &HeldItem::scheduled)) return done();
    bool changed = false;
    if (front && front != bringBackFrontApp_) {
        for (auto& item : items_) {
            // `front` has a value here, so an item waiting for no application does not match.
            if (item.returnApp != front) continue;
            // Made due rather than brought back on the spot: if the pet is away or the stage is
            // hidden, the time stays with the item and later ticks find it.
            item.returnAt = now;
            item.returnApp.reset();
            changed = true;
        }
    }
    // Tests that there is no focus now, not that one has just ended, so a promise also comes due
    // if the focus ended while no tick ran.
    if (!(doors_.household.focus().has_value())) {
        for (auto& item : items_) {
            if (!item.returnOnFocusEnd.value_or(false)) continue;
            item.returnOnFocusEnd.reset();
            item.returnAt = now;
            changed = true;
        }
    }
    if (changed) store();
    if (!petsBlocked() && !doors_.stage.controls().isHidden()) {
        // An item whose pet is away waits for it, so a pet coming back out brings it then.
        const auto due = std::ranges::find_if(items_, [&](const HeldItem& item) {
            // A time already past counts as well, so late ticks lose nothing: an item promised for
            // 1000 is found at 1000 and still at 1500.
            return !item.handBackAt && !passing_.contains(item.id) && item.returnAt && *item.returnAt <= now &&
                   petOut(item.pet);
        });
        // The first due item in list order goes first; any other waits for a later tick, which
        // keeps several cards from arriving together.
        if (due != items_.end()) (void)bringBack(due->id); // its pet is out: it comes back
    }
    done();
}

// False leaves the promise as it was, for a later attempt. On success only the promise ends: the
// item stays in the list, where the card's actions can find it by the id they carry.
bool LiveHeldItems::bringBack(const core::Uuid& held) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end()) return false;
    const auto* pet = doors_.household.brain().household.pet(found->pet);
    const bool mayShow = doors_.desktop.mayShow();
    if (!pet || !pet->status.is<brain::PetStatus::Out>() || !mayShow) return false; // the promise waits
    // Copied before the promise is cleared, because the card is made from the item as it was,
    // meeting start included.
    const HeldItem promise = *found;
    // Cleared and stored before anything is shown, so the next tick does not find the item due
    // again and deliver a second card.
    later::clearPromise(*found);
    store();
    auto& glue = *slots_.stage;
    glue.speak(promise.pet, "later.back");
    if (glue.soundsAllowedNow()) glue.recordAndPlay(audio::SoundEffect::chime, SoundReason::alert);
    doors_.voice.deliverStraight(broughtBackCard(promise, pet->name, doors_.clock.now(), around_->locale()), false);
    return true;
}

void LiveHeldItems::askBringBack(const core::Uuid& held) {
    const auto* found = item(held);
    if (!found || !around_->asksInWindows()) return;
    const auto* pet = doors_.household.brain().household.pet(found->pet);
    if (!pet) return;
    const auto events = doors_.desktop.snapshot().events;
    auto choices = bringBackChoices(events);
    if (choices.empty()) return;
    using content::L;
    Question question{.message = L("When should {name} bring it back?", {{"name", pet->name}}),
                      .detail = L("{name} keeps holding it and finds you then. Nothing is moved or changed.",
                                  {{"name", pet->name}}),
                      .buttons = {L("Bring it back"), L("Cancel")}};
    for (const auto& choice : choices) question.choices.push_back(choice.title);
    // Below the ready-made times: an application's opening, then a time of day, an hour from now
    // to begin with. The applications running are listed, and any other the desktop has is
    // picked through the row under them.
    auto apps = around_->apps();
    // The ready-made times take the first indexes and the two further rows follow. With four
    // times, 0 to 3 are those, 4 is the application row and 5 the time of day; the callback tells
    // the answers apart by the same number, so the rows must keep this order.
    const int ready = static_cast<int>(choices.size());
    question.choices.push_back(L("When I open an app…"));
    question.choices.push_back(L("At a time…"));
    question.list = QuestionList{.forChoice = ready, .options = appNames(apps.running)};
    if (!apps.installed.empty())
        question.list->more = QuestionMore{.label = L("Another app…"), .options = appNames(apps.installed)};
    const auto loc = around_->locale();
    const core::Date inAnHour = doors_.clock.now().adding(3'600);
    // The minute comes from the local seconds: 14:35:20 is 52,520 seconds into the day, which
    // gives 875 whole minutes, and 875 % 60 is 35. Whole days would not change it, as 1,440 is a
    // multiple of 60.
    question.time = QuestionTime{.forChoice = ready + 1,
                                 .hour = loc.calendar.hour(inAnHour),
                                 .minute = static_cast<int>(
                                     static_cast<long long>(std::floor(loc.calendar.localSeconds(inAnHour) / 60)) % 60)};
    // The callback owns the very lists the rows were made from, so an index in the answer means
    // what the user saw, even if applications or events have changed since.
    doors_.windows.open(windows::Question{question, [this, held, choices = std::move(choices), apps = std::move(apps), ready,
                                                     alive = std::weak_ptr<int>(alive_)](QuestionAnswer answer) {
        // Only the first button schedules; the weak pointer stops the callback before it touches
        // members of an object that has gone.
        if (!alive.lock() || answer.button != 0) return;
        if (answer.choice == ready) {
            // No application listed, or none picked: no answer.
            const auto& list = answer.further ? apps.installed : apps.running;
            const int index = answer.further.value_or(answer.listed);
            if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
            const auto& app = list[static_cast<std::size_t>(index)];
            return scheduleBringBack(held, app.id, app.name);
        }
        if (answer.choice == ready + 1) {
            // Reads the clock again, since the question may have stood open for a while and the
            // next such time depends on when it is answered.
            if (const auto at = later::nextAt(doors_.clock.now(), around_->locale().calendar, answer.hour, answer.minute))
                scheduleBringBack(held, *at, std::nullopt);
            return;
        }
        if (answer.choice < 0 || answer.choice >= ready) return;
        const auto& choice = choices[static_cast<std::size_t>(answer.choice)];
        if (choice.onFocusEnd) return scheduleBringBackAtFocusEnd(held);
        if (choice.at) scheduleBringBack(held, *choice.at, choice.meetingStart);
    }});
}


} // namespace kobble::app
