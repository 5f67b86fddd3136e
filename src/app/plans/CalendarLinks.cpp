/*
 * Connects, syncs and disconnects the planner's calendar links. A connect checks the typed
 * address, looks for a duplicate, downloads and parses the feed, saves the address in the keyring,
 * and only then stores the link and merges its items; a sync reads the address back and shares the
 * download, the parsing and the merge. On these paths the keyring work and the parsing go to the
 * worker through offMain, and the results come back to the main queue, where the plan and the
 * links are changed. The links may change between steps, so they are looked at again before a
 * result is kept.
 */
#include "app/plans/LivePlanner.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/secrets/Keyring.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/text/Url.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>

// The calendar-link side of the planner. The address of a link is a secret: it goes to its secret
// store and to the fetch, never into the settings, a log line or a text.
namespace kobble::app {

namespace {

std::string offlineText() { return content::L("Calendar links need Online mode (Settings \u203A Privacy)."); }
std::string notConnectedText() { return content::L("That calendar isn't connected."); }
std::string notALinkText() {
    return content::L(
        "That doesn't look like a calendar link. Copy the iCal link from your school or calendar app "
        "(it ends in .ics, or starts with webcal://) and paste it here.");
}
std::string notACalendarText() { return CalendarFetchFailure{.reason = CalendarFetchFailure::Reason::notACalendar}.text(); }

// A feed refused whole: the user hears why, and nothing of it reached the plan.
std::string refusalText(const helpers::CalendarFeed::Refusal& refusal) {
    using Reason = helpers::CalendarFeed::Refusal::Reason;
    switch (refusal.reason) {
    // The size limit can be met in the download or in the parser; the user reads the same sentence
    // for both.
    case Reason::tooLarge: return CalendarFetchFailure{.reason = CalendarFetchFailure::Reason::tooBig}.text();
    case Reason::notCalendar: return notACalendarText();
    case Reason::absurdRecurrence:
        return content::L("That calendar has an event that repeats too often to follow, so nothing was taken from it.");
    }
    return notACalendarText();
}

// A typed link that is no feed address: the user hears what is refused and why.
std::string addressProblemText(helpers::CalendarFeed::AddressProblem problem) {
    using Problem = helpers::CalendarFeed::AddressProblem;
    switch (problem) {
    case Problem::unreadable:
        return notALinkText();
    case Problem::tooLong:
        return content::L(
            "That link is too long to be a calendar link. Copy the iCal link from your school or "
            "calendar app and paste it here.");
    case Problem::insecure:
        return content::L(
            "That link starts with http://, which would send the calendar and its link unencrypted. "
            "Kobble reads calendar links only over https:// (a webcal:// link is read as https://).");
    case Problem::localFile:
        return content::L(
            "That's a file on this computer, and a file doesn't change when the calendar does. Kobble "
            "reads calendar links that start with https:// or webcal:// (read as https://): copy the "
            "iCal link from your school or calendar app.");
    case Problem::notHttps:
        return content::L(
            "Kobble reads calendar links only when they start with https:// or webcal:// (read as "
            "https://). Copy the iCal link from your school or calendar app and paste it here.");
    case Problem::bareHost:
        return content::L(
            "That link doesn't name a website (a name with a dot in it, like calendar.school.edu), so "
            "Kobble can't reach it.");
    case Problem::userName:
        return content::L(
            "That link has a user name or password in it, which Kobble won't send. Copy the iCal "
            "link from your school or calendar app: it works without them.");
    }
    return notALinkText();
}

// The stored kind and the parser's kind are separate enums. Here and in linkKind whatever is not
// canvas becomes calendar, so a new kind has to be added in both directions.
helpers::CalendarFeed::Kind feedKind(CalendarFeedKind kind) {
    return kind == CalendarFeedKind::canvas ? helpers::CalendarFeed::Kind::canvas : helpers::CalendarFeed::Kind::calendar;
}

CalendarFeedKind linkKind(helpers::CalendarFeed::Kind kind) {
    return kind == helpers::CalendarFeed::Kind::canvas ? CalendarFeedKind::canvas : CalendarFeedKind::calendar;
}

// The host is the one part of the address that goes into the link's record. An address that cannot
// be read, or has no host, gives "calendar", so the result is not empty.
std::string hostOf(std::string_view url) {
    std::string host = core::Url::read(url, core::Url::Reading::loose).value_or(core::Url{}).host;
    return host.empty() ? "calendar" : host;
}

// None covers three cases: the keyring could not be read, it holds nothing for the link, or what
// it holds no longer passes as a feed address. syncCalendar answers all three as not connected.
std::optional<std::string> storedAddress(SecretStore& store) {
    const auto loaded = store.load();
    if (!loaded || !*loaded) return std::nullopt;
    auto address = helpers::CalendarFeed::address(**loaded);
    return address ? std::optional(*std::move(address)) : std::nullopt;
}

// Whether a link already holds this address; links whose secret cannot be read are skipped, as
// they cannot be told apart. On the worker: every load is a round trip to the keyring.
bool holdsAddress(Keyring& keyring, const std::vector<CalendarLink>& links, const std::string& url) {
    return std::ranges::any_of(links, [&](const CalendarLink& each) {
        const auto loaded = keyring.store(each.id)->load();
        // Plain text comparison is enough because finishConnect saves the form that
        // CalendarFeed::address gave, not what the user typed, and the address looked for has been
        // through the same function.
        return loaded && *loaded && **loaded == url;
    });
}

// What the second duplicate check and the save came to, carried from the worker to the main queue,
// where the user's text is chosen.
enum class Kept { yes, alreadyConnected, refused };

} // namespace

// The plan knows a link's items by this text: applyCalendar merges under it and disconnectCalendar
// removes by it. Changing its form would cut items already in the plan off from their link.
std::string LivePlanner::sourceOf(const core::Uuid& link) {
    return std::string(helpers::SchoolPlan::linkSourcePrefix) + helpers::lowerText(link.text());
}

// The user's own name wins; without one, a calendar link goes by its host and a canvas link by a
// fixed word.
std::string LivePlanner::tagOf(const CalendarLink& link) {
    if (link.name) return *link.name;
    return link.kind == CalendarFeedKind::calendar ? link.host : "Canvas";
}

// None means the source is not a link at all. A link source that matches no stored link still gets
// a general word.
std::optional<std::string> LivePlanner::calendarTag(const std::optional<std::string>& source) const {
    if (!source || !source->starts_with(helpers::SchoolPlan::linkSourcePrefix)) return std::nullopt;
    for (const auto& each : storedLinks())
        if (sourceOf(each.id) == *source) return tagOf(each);
    return content::L("Calendar");
}

// Both halves are needed: the stored record and a non-empty secret in the keyring. A keyring that
// cannot be read counts as not held.
bool LivePlanner::linkHeld(const core::Uuid& id) const {
    if (!link(id)) return false;
    const SecretLoad loaded = keyring_->store(id)->load();
    return loaded && loaded->has_value() && !(*loaded)->empty();
}

// Gives a copy, so a caller can carry it through asynchronous steps while the stored list changes.
std::optional<CalendarLink> LivePlanner::link(const core::Uuid& id) const {
    const auto links = storedLinks();
    const auto found = std::ranges::find(links, id, &CalendarLink::id);
    return found != links.end() ? std::optional(*found) : std::nullopt;
}

// Runs `work` on the worker, then `then` on the main queue with its result. Only `then` is guarded
// against the planner being gone, so `work` has to own copies of what it reads and must not use
// `this`. Both are called as const, so a mutable lambda does not compile here.
template <class Work, class Then>
void LivePlanner::offMain(Work work, Then then) {
    // The queue is captured by its address and not through `this`, as the planner may be gone when
    // the work ends; the queue itself has to outlive the worker's tasks.
    worker_.post([main = &main_, alive = std::weak_ptr(alive_), work = std::move(work), then = std::move(then)] {
        // The capture calls `work` here, on the worker, while the lambda is being built; only the
        // lambda's body waits for the main queue.
        main->post([alive, result = work(), then] {
            if (!alive.expired()) then(result);
        });
    });
}

// Callers have two results to check: the outer one fails when the download did, and the Parsed
// inside it may still be a refusal by the parser. If the planner goes away first, `done` is not
// called.
void LivePlanner::fetchAndParse(const std::string& url, std::optional<helpers::CalendarFeed::Kind> kind,
                                std::function<void(std::expected<Parsed, CalendarFetchFailure>)> done) {
    fetch_->fetch(url, [this, alive = std::weak_ptr(alive_), url, kind,
                             done = std::move(done)](CalendarFetched fetched) mutable {
        if (alive.expired()) return;
        if (!fetched) return done(std::unexpected(fetched.error()));
        // A sync passes the kind kept with its link, which wins over the detected one; a connect
        // has none yet and takes what the address and the text suggest.
        const auto feedKind = kind.value_or(helpers::CalendarFeed::detect(url, *fetched));
        // The time and the calendar are read before the hand-over and passed as values, so the
        // worker does not touch the planner's clock.
        offMain([text = *std::move(fetched), feedKind, now = clock_.now(), calendar = clock_.calendar()] {
            return helpers::CalendarFeed::parse(text, feedKind, now, calendar);
        }, [done = std::move(done)](const Parsed& parsed) { done(parsed); });
    });
}

void LivePlanner::connectCalendar(std::string typed, std::optional<std::string> name, Answer done) {
    // Asked before the address is read, so offline even a malformed link gets the Online mode
    // text.
    if (!online_.online()) return done(offlineText());
    const auto url = helpers::CalendarFeed::address(typed);
    if (!url) return done(addressProblemText(url.error()));
    // A duplicate found now saves a download whose result would be dropped. The worker gets its
    // own copy of the links, as the stored list may change meanwhile.
    offMain([keyring = keyring_, links = storedLinks(), url = *url] { return holdsAddress(*keyring, links, url); },
            [this, url = *url, name = std::move(name), done](bool connected) {
                if (connected) return done(content::L("That calendar is already connected."));
                fetchAndParse(url, std::nullopt, [this, url, name, done](auto got) {
                    if (!got) return done(got.error().text());
                    finishConnect(url, name, *got, done);
                });
            });
}

void LivePlanner::finishConnect(const std::string& url, std::optional<std::string> name, const Parsed& parsed,
                                Answer done) {
    if (!parsed) return done(refusalText(parsed.error()));
    // An empty name would win in tagOf and leave the items with a blank tag; as none, it falls
    // back to the host or the fixed word.
    if (name && name->empty()) name.reset();
    // The id is made before anything is saved because it names the secret's place in the keyring.
    // The sync time stays empty until applyCalendar stamps it.
    const CalendarLink made{.id = core::Uuid::random(),
                            .kind = linkKind(parsed->kind),
                            .host = hostOf(url),
                            .syncedAt = std::nullopt,
                            .name = name ? std::optional(helpers::firstCharacters(*name, longestName)) : std::nullopt};
    // The same address may have been connected while this one downloaded.
    offMain(
        [keyring = keyring_, links = storedLinks(), url, id = made.id] {
            if (holdsAddress(*keyring, links, url)) return Kept::alreadyConnected;
            // The secret is saved before the link is stored, so a keyring that refuses leaves no
            // link without an address behind.
            return keyring->store(id)->save(url) ? Kept::yes : Kept::refused;
        },
        [this, made, feed = *parsed, done](Kept kept) {
            if (kept == Kept::alreadyConnected) return done(content::L("That calendar is already connected."));
            if (kept == Kept::refused)
                return done(content::L("This computer wouldn't keep the link in its keyring, so nothing was connected."));
            keepConnected(made, feed, done);
        });
}

void LivePlanner::keepConnected(const CalendarLink& made, const helpers::CalendarFeed::Parsed& parsed, Answer done) {
    auto links = storedLinks();
    links.push_back(made);
    // Stored before applyCalendar, which looks the link up again to stamp its sync time and would
    // find nothing to stamp otherwise.
    storeLinks(std::move(links));
    core::log(core::LogLevel::info, logCategory, "Calendar link " + made.id.text() + " connected");
    applyCalendar(made, parsed);
    // No text means success; any text is what went wrong, in words for the user.
    done(std::nullopt);
}

void LivePlanner::syncCalendar(const core::Uuid& id, Answer done) {
    if (!online_.online()) return done(offlineText());
    const auto found = link(id);
    if (!found) return done(notConnectedText());
    offMain([store = keyring_->store(id)] { return storedAddress(*store); },
            [this, found = *found, done](const std::optional<std::string>& url) {
                if (!url) return done(notConnectedText());
                // Noted before the download, so a failed one counts as an attempt too and
                // syncCalendarsIfDue waits a full interval before trying again.
                attempts_[found.id] = clock_.now();
                fetchAndParse(*url, feedKind(found.kind), [this, found, done](auto got) {
                    if (!got) {
                        core::log(core::LogLevel::info, logCategory, "Calendar link " + found.id.text() + " failed to sync");
                        return done(got.error().text());
                    }
                    finishSync(found, *got, done);
                });
            });
}

void LivePlanner::finishSync(const CalendarLink& synced, const Parsed& parsed, Answer done) {
    // A refused feed leaves the plan and the last sync time as they were; only the attempt is
    // remembered.
    if (!parsed) {
        core::log(core::LogLevel::info, logCategory, "Calendar link " + synced.id.text() + " gave a feed that was refused");
        return done(refusalText(parsed.error()));
    }
    // Disconnected while it downloaded: its work must not come back under a source nobody owns.
    if (!link(synced.id)) return done(notConnectedText());
    applyCalendar(synced, *parsed);
    done(std::nullopt);
}

void LivePlanner::applyCalendar(const CalendarLink& applied, const helpers::CalendarFeed::Parsed& parsed) {
    const core::Date now = clock_.now();
    // The merge works on a copy, so a feed that brings nothing new does not reach changePlan.
    helpers::SchoolPlan merged = plan_;
    (void)merged.merge(parsed.items, sourceOf(applied.id), tagOf(applied), now); // the counts are not shown
    if (merged != plan_) changePlan(std::move(merged));
    auto links = storedLinks();
    const auto stamped = std::ranges::find(links, applied.id, &CalendarLink::id);
    if (stamped == links.end()) return;
    // Stamped even when the plan stayed the same: the time says when the feed was last read, and
    // the next automatic sync is counted from it.
    stamped->syncedAt = now;
    storeLinks(std::move(links));
}

void LivePlanner::disconnectCalendar(const core::Uuid& id, bool keepRecord) {
    auto links = storedLinks();
    // An unknown id, such as a second disconnect of the same link, touches neither the keyring nor
    // the plan.
    if (std::ranges::find(links, id, &CalendarLink::id) == links.end()) return;
    // The task holds the secret store itself and needs nothing of the planner, so it goes without
    // offMain and its check that the planner is alive.
    worker_.post([store = keyring_->store(id)] { store->clear(); });
    std::erase_if(links, [&](const CalendarLink& each) { return each.id == id; });
    // From here a sync still downloading for this link finds no record in finishSync and drops its
    // feed.
    storeLinks(std::move(links));
    attempts_.erase(id);
    helpers::SchoolPlan kept = plan_;
    kept.removeFeed(sourceOf(id), keepRecord, clock_.now());
    changePlan(std::move(kept));
    core::log(core::LogLevel::info, logCategory, "Calendar link " + id.text() + " disconnected");
}

void LivePlanner::syncCalendarsIfDue() {
    // One round at a time: the flag stays set until syncInTurn has emptied its list.
    if (!online_.online() || syncing_) return;
    const core::Date now = clock_.now();
    std::vector<core::Uuid> due;
    for (const auto& each : storedLinks()) {
        const auto attempt = attempts_.find(each.id);
        // The later of the last good sync and the last attempt counts. A link synced ten hours ago
        // whose retry failed one hour ago is one hour old here; a link with neither starts from a
        // default Date.
        const core::Date last = std::max(each.syncedAt.value_or(core::Date{}),
                                          attempt != attempts_.end() ? attempt->second : core::Date{});
        if (now.since(last) >= syncEvery) due.push_back(each.id);
    }
    if (due.empty()) return;
    syncing_ = true;
    // Links due as A, B, C become C, B, A, so taking from the back still syncs A first.
    std::ranges::reverse(due); // taken from the back
    syncInTurn(std::move(due));
}

// The answer to one sync starts the next, so the feeds of a round are downloaded one after
// another. This relies on syncCalendar answering once for each link: a lost answer would leave the
// flag set and block later rounds.
void LivePlanner::syncInTurn(std::vector<core::Uuid> due) {
    if (due.empty()) {
        syncing_ = false;
        return;
    }
    const core::Uuid next = due.back();
    due.pop_back();
    // The answer's text is ignored, so a link that fails does not hold up the rest. If the program
    // goes offline midway, the remaining links are answered at once and the round ends.
    syncCalendar(next, [this, due = std::move(due)](const std::optional<std::string>&) mutable {
        syncInTurn(std::move(due));
    });
}

} // namespace kobble::app
