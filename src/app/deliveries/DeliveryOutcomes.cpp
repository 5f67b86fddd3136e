/*
 * Builds the answers shown after an attempt to send a special delivery, and the texts about
 * sending limits. An answer keeps two things apart: whether the delivery counts as sent, and
 * whether that is sure, so a connection lost midway is not shown as a plain failure. Errors from
 * the friends service are translated by kind and refusal code. Daily and minute limits are worked
 * out from the tally, while the local network's limits come from a list of send times.
 */
#include "app/deliveries/DeliveryOutcomes.hpp"

#include "content/text/Localization.hpp"
#include "deliveries/limits/DeliveryTally.hpp"
#include "deliveries/limits/LANLimits.hpp"
#include "core/time/ClockTexts.hpp"
#include "protocol/records/Problem.hpp"

#include <algorithm>

namespace kobble::app::deliveryOutcome {

using content::L;
using deliveries::DeliveryTally;
namespace LANLimits = deliveries::LANLimits;

namespace {

// Kept as plain source text and passed through L where an answer is built, so it is localized at
// that moment and not at program start.
const char* const kDropped = "The connection dropped, so it may have gone. Check again; it can't be sent twice.";

// Marks the outcome as sure, so use it only where nothing can have gone out.
DeliverySendAnswer failure(std::string title, std::string detail, bool retryable) {
    return {.sent = false, .sure = true, .title = std::move(title), .detail = std::move(detail), .retryable = retryable};
}

// When a limit opens again: later today, tomorrow, or soon when nothing tells.
std::string opening(std::optional<core::Date> at, core::Date now, const core::ClockTexts& texts) {
    if (!at) return L("More soon.");
    // Days are compared by the calendar's midnight, not by hours: at 23:50, an opening at 00:30 is
    // already tomorrow, though only 40 minutes away.
    if (texts.calendar.startOfDay(*at) == texts.calendar.startOfDay(now))
        return L("More at {time}.", {{"time", texts.time(*at)}});
    // Any day other than today is called tomorrow, so the time given must not lie beyond the next
    // day.
    return L("More tomorrow at {time}.", {{"time", texts.time(*at)}});
}

// Refusals count as retryable only for encryption and resting, where the same delivery may pass
// later. The others need something changed first, or have no known remedy.
DeliverySendAnswer serverOutcome(const friends::FriendsError::Server& server) {
    const std::optional<std::string>& code = server.code;
    const auto notSentBecause = [](const char* detail, bool retryable = false) {
        return failure(L("Not sent"), L(detail), retryable);
    };
    if (code == protocol::refusal::encryption)
        return notSentBecause("A secure delivery isn't ready yet. Both computers need the latest Kobble. Ask "
                              "your friend to open the app, then try again.",
                              true);
    if (code == protocol::refusal::identity)
        return notSentBecause("Your friend's security identity changed. Check with them, then remove and add "
                              "the friendship again.");
    if (code == protocol::refusal::friends)
        return notSentBecause("You can only send special deliveries to friends you've both accepted.");
    // The service's own message is shown as it came, without passing through L.
    if (code == protocol::refusal::limit)
        return failure(L("Not sent: a limit was reached"), server.message, false);
    if (code == protocol::refusal::resting)
        return notSentBecause("Special deliveries are resting for a bit. Nothing was sent. Try again later.", true);
    if (code == protocol::refusal::clock)
        return notSentBecause("This computer's clock looks off. Check the date and time, then try again.");
    if (code == protocol::refusal::big) return notSentBecause("That delivery is too big. Try fewer words.");
    // A missing code equals none of the codes above, so it arrives here together with unreadable.
    // The service's message is preferred, and the status number stands in when that is empty. A
    // code that is present but not known here skips this block and gets the general sentence
    // below.
    if (!code || code == protocol::refusal::unreadable) {
        if (!server.message.empty()) return failure(L("Not sent"), server.message, false);
        return failure(L("Not sent"),
                       L("Something went wrong ({status}). Nothing was sent.",
                         {{"status", std::to_string(server.status)}}),
                       false);
    }
    return notSentBecause("Something in that delivery isn't available.");
}

} // namespace

DeliverySendAnswer sentOnNetwork(const std::string& friendName) {
    return {.sent = true,
            .sure = true,
            .title = L("Sent to {name} on this network", {{"name", friendName}}),
            .detail = L("It went straight to their computer. It plays when it arrives.")};
}

DeliverySendAnswer sent(const std::string& friendName) {
    return {.sent = true,
            .sure = true,
            .title = L("Sent to {name}", {{"name", friendName}}),
            .detail = L("It plays soon after their computer picks it up.")};
}

// Counts as sent although nothing confirmed it, so a caller must read sure as well as sent before
// calling it a success.
DeliverySendAnswer unconfirmed(const std::string& friendName) {
    return {.sent = true,
            .sure = false,
            .title = L("Not sure it reached {name}", {{"name", friendName}}),
            .detail = L(kDropped)};
}

DeliverySendAnswer of(const friends::FriendsError& error, bool sending) {
    using E = friends::FriendsError;
    if (const auto* unreachable = error.as<E::Unreachable>()) {
        // A request that never left is a certain failure, whether or not it was a send, so this
        // comes before the doubtful case.
        if (unreachable->reach == friends::Reach::notSent)
            return failure(L("Not sent: can't reach Friends"), L("Check your connection. Nothing was sent."), true);
        // When sending, a lost reply may hide a delivery that did go, so the answer is marked
        // unsure and not offered as a plain retry. For other requests no delivery was under way,
        // and the same drop is a sure failure that may be tried again.
        if (sending) return {.sent = true, .sure = false, .title = L("Not sure it was sent"), .detail = L(kDropped)};
        return failure(L("Not sent: can't reach Friends"), L("The connection dropped. Nothing was sent."), true);
    }
    if (error.as<E::NotRegistered>()) return notSent(L("Friends isn't set up yet."));
    if (const auto* server = error.as<E::Server>()) return serverOutcome(*server);
    return notSent(error.errorDescription());
}

DeliverySendAnswer notSent(std::string detail, bool retryable) {
    return failure(L("Not sent"), std::move(detail), retryable);
}

std::optional<std::string> dayLimitReached(const DeliveryTally& tally, const std::string& friendID,
                                           const std::string& friendName, core::Date now,
                                           const core::ClockTexts& texts) {
    // The overall limit goes first, because room left for this friend would not help once it is
    // reached. The opening time is asked for without a friend here, and with the friend's id in
    // the check below, so each text gives the time of its own limit.
    if (static_cast<std::int64_t>(tally.inWindow(now).size()) >= DeliveryTally::overall)
        return L("That's {limit} special deliveries in a day. {more}",
                 {{"limit", content::LN(DeliveryTally::overall)},
                  {"more", opening(tally.opensAgain(std::nullopt, now), now, texts)}});
    if (tally.used(friendID, now) >= DeliveryTally::perFriend)
        return L("That's {limit} for {name} today. {more}",
                 {{"limit", content::LN(DeliveryTally::perFriend)},
                  {"name", friendName},
                  {"more", opening(tally.opensAgain(friendID, now), now, texts)}});
    return std::nullopt;
}

std::optional<DeliverySendAnswer> limitReached(const DeliveryTally& tally, const std::string& friendID,
                                               const std::string& friendName, core::Date now,
                                               const core::ClockTexts& texts) {
    // The day's limits come before the minute's, so nobody is told to wait some seconds when the
    // whole day is used up.
    if (auto day = dayLimitReached(tally, friendID, friendName, now, texts)) return notSent(std::move(*day));
    // A wait of 0 means there is room. The seconds are passed as bare digits because the plural
    // form in the text picks its wording from them: 1 gives "1 second" and 12 gives "12 seconds".
    if (const std::int64_t wait = tally.minuteWait(now); wait > 0)
        return notSent(L("That's {limit} special deliveries in a minute. Try again in {seconds, plural, one {# second} other {# seconds}}.",
                         {{"limit", content::LN(DeliveryTally::quickSends)}, {"seconds", std::to_string(wait)}}),
                       true);
    return std::nullopt;
}

DeliverySendAnswer limit(const DeliveryTally& tally, const std::string& friendID, const std::string& friendName,
                         core::Date now, const core::ClockTexts& texts, const std::string& said) {
    // The local tally is asked first, since its texts can say when sending opens again. The
    // service's own words in said come next, and the fixed sentence is used only when both have
    // nothing to tell.
    if (auto reached = limitReached(tally, friendID, friendName, now, texts)) return std::move(*reached);
    if (!said.empty()) return notSent(said);
    // Room left here while the service counts more: earlier sends are still on their way.
    return notSent(L("Your last ones haven't arrived yet. Try again a little later."), true);
}

DeliverySendAnswer lanRateLimited(std::span<const core::Date> times, core::Date now,
                                  const core::ClockTexts& texts) {
    const auto opens = LANLimits::opensAgain(times, now);
    // The hourly limit is named only when no sends are left and an opening time is known, because
    // the text needs that time. Any other refusal is put down to sending too fast, which passes in
    // seconds and may be retried.
    if (LANLimits::left(times, now) == 0 && opens)
        return notSent(L("That's {limit} in an hour. More at {time}.",
                         {{"limit", content::LN(LANLimits::perHour)}, {"time", texts.time(*opens)}}));
    return notSent(L("Too fast. Wait a few seconds and try again."), true);
}

std::optional<std::string> lanLimitLine(std::span<const core::Date> times, const std::string& name,
                                        core::Date now) {
    const std::int64_t left = LANLimits::left(times, now);
    // Nothing is shown while more than lineShownAt sends are left, so the line first appears at
    // exactly that number.
    if (left > LANLimits::lineShownAt) return std::nullopt;
    return L("{left} left this hour for {name}", {{"left", content::LN(left)}, {"name", name}});
}

} // namespace kobble::app::deliveryOutcome
