/*
 * Compares successive status feed updates and keeps a Watch for each chosen service, so that one
 * odd update neither raises nor ends an outage. Each new, fresh feed passes every known report
 * through watch, which counts bad and good updates, hands lasting trouble to tell and announces
 * recovery through back. The static builders down and back make alerts from a report without
 * touching that state. Withdrawal is separate: resolves looks at the snapshot alone, not at the
 * counts.
 */
#include "helpers/rules/web/StatusRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/links/HttpsAddress.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr double kStaleFeed = 900;
constexpr double kOldTrouble = 43200;

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// A changed key makes watch treat the trouble as a new incident, even in the middle of a bad run.
std::string StatusRule::incidentKey(const signals::ServiceReport& report) {
    if (report.incident) return *report.incident;
    if (report.since) return secondsStamp(*report.since);
    return "ongoing";
}

std::vector<HelperAlert> StatusRule::evaluate(const HelperContext& context) {
    const auto& feed = context.snapshot.serviceStatus;
    // The same feed may be seen in several evaluations; counting it twice would let a single bad
    // update pass for two in a row.
    if (!feed || lastUpdated_ == feed->updated) return {};
    if (context.now.since(feed->updated) > kStaleFeed) return {};
    lastUpdated_ = feed->updated;

    const std::vector<std::string> services = context.options.list("services");
    const bool slowdownsCount = context.options.string("loud") == "Slowdowns too";
    // A service no longer chosen loses its Watch, so choosing it again starts the counts from
    // zero.
    std::erase_if(watching_, [&](const auto& entry) { return std::ranges::find(services, entry.first) == services.end(); });
    std::vector<HelperAlert> alerts;
    for (const std::string& id : services) {
        const std::optional<signals::ServiceReport> report = feed->report(id);
        // An unknown state or a missing report leaves the counts as they were: bad, unknown, bad
        // still reaches two.
        if (report && report->state != signals::ServiceState::unknown)
            watch(*report, slowdownsCount, context, alerts);
    }
    return alerts;
}

void StatusRule::watch(const signals::ServiceReport& report, bool slowdownsCount, const HelperContext& context,
                       std::vector<HelperAlert>& alerts) {
    using signals::ServiceState;
    Watch& watch = watching_[report.id];
    // When slowdowns don't count, a degraded report goes down the good path and so also counts
    // towards recovery.
    const bool bad = report.state == ServiceState::partial || report.state == ServiceState::major ||
                     (report.state == ServiceState::degraded && slowdownsCount);
    if (bad) {
        ++watch.bad;
        watch.good = 0;
        const std::string key = incidentKey(report);
        // The bad count isn't reset here. With incidents A, A, B in three bad updates, A is told
        // at the second and B already at the third.
        if (watch.incident != key) {
            watch.incident = key;
            watch.told = false;
            watch.old = false;
        }
        if (watch.bad >= 2 && !watch.told && !watch.old) tell(report, watch, context, alerts);
        return;
    }
    watch.bad = 0;
    ++watch.good;
    // One good update inside an outage keeps the incident, so it is not told a second time.
    if (watch.good < 2) return;
    if (watch.told && context.options.boolean("back")) alerts.push_back(back(report, context));
    // A full reset makes later trouble need two bad updates again and lets it be told even under
    // the same key, such as "ongoing".
    watch = Watch{};
}

// Needs watch.incident to be set, which watch does before calling.
void StatusRule::tell(const signals::ServiceReport& report, Watch& watch, const HelperContext& context,
                      std::vector<HelperAlert>& alerts) {
    // Trouble without a start time is never too old. Marking it old stops further attempts for
    // this incident, and since told stays false, its recovery is silent too.
    if (report.since && context.now.since(*report.since) > kOldTrouble) {
        watch.old = true;
        watch.told = false;
        return;
    }
    alerts.push_back(down(report, *watch.incident, context));
    watch.told = true;
    watch.old = false;
}

HelperAlert StatusRule::down(const signals::ServiceReport& report, const std::string& key,
                             const HelperContext& context) {
    using signals::ServiceState;
    const TextMap cardParams{{"service", report.name}, {"summary", report.summary.value_or("")}};
    // The feed keeps a page that is no web address as plain text; the card links only to an address.
    const std::optional<std::string> page = report.page ? httpsAddress(*report.page) : std::nullopt;
    CardContent card = page ? context.card(cardParams, {{"open", *page}}) : context.card(cardParams, {}, {"open"});
    const content::TextValues service{{"service", report.name}};
    card.title = report.state == ServiceState::degraded ? content::L("{service} is slow", service)
                 : report.state == ServiceState::partial ? content::L("{service} has a partial outage", service)
                                                         : content::L("{service} is down", service);
    // The feed's own summary comes first, then the affected parts, such as "API, Login", then a
    // general line.
    card.body = report.summary                                ? *report.summary
                : report.affected                             ? joined(*report.affected)
                                                              : content::L("It's on their side, not yours.");
    const std::string state(core::enumId(report.state));
    const bool slow = report.state == ServiceState::degraded;
    return context.alert("status-down-" + report.id + "-" + key, slow ? Urgency::low : Urgency::normal,
                         {{"id", report.id}, {"name", report.name}, {"state", state}}, 3600, card,
                         slow ? "helper.status.degraded"
                         : report.state == ServiceState::major ? "helper.status.major"
                                                               : "helper.status");
}

HelperAlert StatusRule::back(const signals::ServiceReport& report, const HelperContext& context) {
    CardContent card = context.card({{"service", report.name}, {"summary", ""}}, {}, {"open"});
    card.title = content::L("{service} is back", {{"service", report.name}});
    card.body = content::L("Back to normal.");
    // The time in the key keeps one recovery of a service apart from the next.
    return context.alert("status-up-" + report.id + "-" + secondsStamp(context.now), Urgency::low,
                         {{"id", report.id}, {"name", report.name}}, 900, card, "helper.status.back");
}

// A service said to be down is withdrawn once the feed reports it well again.
bool StatusRule::resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& /*events*/,
                          const signals::SignalSnapshot& snapshot) const {
    // The id that down put in the params leads back to the service; recovery alerts carry one too,
    // so the key prefix has to rule them out.
    const auto id = alert.params.find("id");
    if (!alert.dedupeKey.starts_with("status-down-") || id == alert.params.end() || !snapshot.serviceStatus)
        return false;
    const auto report = snapshot.serviceStatus->report(id->second);
    // Stricter than the recovery count: a service that is merely degraded keeps its alert,
    // whatever the slowdown option says.
    return report && report->state == signals::ServiceState::ok;
}

} // namespace kobble::helpers
