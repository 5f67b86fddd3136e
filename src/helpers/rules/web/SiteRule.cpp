/*
 * Turns site-check and certificate events into alerts, with state kept per address between calls.
 * A failed check feeds a run of failures; the second in the run marks the address down and alerts,
 * and the next good check clears both and tells of the recovery. Certificate events are reduced to
 * an urgency level, and an alert goes out only when that level drops below the last one told.
 * Because the maps are keyed by address, a changed label alters the wording but not the tracking.
 */
#include "helpers/rules/web/SiteRule.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Url.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <array>
#include <cmath>

namespace kobble::helpers {

namespace {

constexpr double kSecondsPerDay = 86400;
// Days before expiry at which a certificate is told again, most urgent first; 0 is "run out".
constexpr std::array kCertificateLevels{1, 3, 7, 14};

// The scheme as written, not lowered: any other target is a port.
bool isWebSite(std::string_view url) {
    return url.starts_with("https:") || url.starts_with("http:");
}

// The level for the time left, or none when more than 14 days are left.
std::optional<int> certificateLevel(double secondsLeft) {
    // The levels run upwards, so the first that covers the time left is the tightest. With 2.5
    // days left (216000 s), 1 day is too short and 3 days (259200 s) fits, giving 3; exactly 14
    // days still gives 14.
    if (secondsLeft <= 0) return 0;
    for (const int days : kCertificateLevels)
        if (days * kSecondsPerDay >= secondsLeft) return days;
    return std::nullopt;
}

} // namespace

std::string SiteRule::name(std::string_view url, const std::optional<std::string>& label) {
    if (label && !label->empty()) return *label;
    // An address that can't be read becomes an empty Url, whose empty host makes the whole address
    // the name.
    const core::Url parts = core::Url::read(url, core::Url::Reading::loose).value_or(core::Url{});
    std::string shown = parts.host.empty() ? std::string(url) : parts.host;
    if (parts.scheme == "tcp" && !parts.port.empty()) shown += ":" + parts.port;
    return shown;
}

std::vector<HelperAlert> SiteRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        std::optional<HelperAlert> alert;
        if (const auto* check = std::get_if<signals::event::SiteChecked>(&event))
            alert = checked(*check, context);
        else if (const auto* expiry = std::get_if<signals::event::SiteCertificate>(&event))
            alert = certificate(*expiry, context);
        if (alert) alerts.push_back(std::move(*alert));
    }
    return alerts;
}

std::optional<HelperAlert> SiteRule::checked(const signals::event::SiteChecked& check, const HelperContext& context) {
    const std::string& key = check.url;
    const std::string host = name(check.url, check.label);
    if (check.ok) {
        failures_.erase(key);
        // Nothing is erased unless an outage was told, so a good check after a single failure
        // stays silent.
        if (down_.erase(key) == 0) return std::nullopt;
        const CardContent card{content::L("{host} is back up", {{"host", host}}), {}, {{"dismiss", content::L("OK"), {}}},
                               {}, {}, {}};
        return context.alert("site-up-" + key + "-" + secondsStamp(context.now), Urgency::low, {{"host", host}}, 600,
                             card, "helper.site.back");
    }
    // An existing entry is left as it is, so since keeps the time of the first failure in the run.
    Failing& failing = failures_.try_emplace(key, Failing{0, context.now}).first->second;
    ++failing.count;
    // The order matters: the address enters down_ only from the second failure on, and from the
    // third the insert fails, which keeps one outage to one alert.
    if (failing.count < 2 || !down_.insert(key).second) return std::nullopt;

    // The first failure may have come just after a good check, so the site has been down for up
    // to one interval longer than the failures show.
    const double every = HelperOptions::parseDuration(context.options.string("every")).value_or(0);
    // With checks every 300 s and failures 300 s apart, this gives 5 + 5 = 10 minutes. An interval
    // that can't be parsed adds nothing, and the result is never below 1.
    const long long minutes =
        std::max(1LL, truncated(context.now.since(failing.since) / 60) + truncated(every / 60));
    const TextMap params{{"host", host}, {"minutes", digits(minutes)}};
    const CardContent card = isWebSite(check.url) ? context.card(params, {{"open", check.url}})
                                                  : context.card(params, {}, {"open"});
    return context.alert("site-down-" + key + "-" + secondsStamp(failing.since), {}, params, 3600, card);
}

std::optional<HelperAlert> SiteRule::certificate(const signals::event::SiteCertificate& certificate,
                                                 const HelperContext& context) {
    if (!context.options.boolean("certificate")) return std::nullopt;
    const std::string& key = certificate.url;
    const std::optional<int> level = certificateLevel(certificate.expires.since(context.now));
    // More than 14 days left, as after a renewal, forgets the level told, so the next approach to
    // expiry warns from the start.
    if (!level) {
        certificateWarned_.erase(key);
        return std::nullopt;
    }
    const auto told = certificateWarned_.find(key);
    // Only a smaller level passes. If one event finds 10 days left and the next finds 2, level 14
    // is followed directly by 3.
    if (told != certificateWarned_.end() && *level >= told->second) return std::nullopt;
    certificateWarned_[key] = *level;
    return certificateAlert(certificate.url, certificate.label, certificate.expires, *level, context);
}

HelperAlert SiteRule::certificateAlert(std::string_view url, const std::optional<std::string>& label,
                                       core::Date expires, int level, const HelperContext& context) {
    const std::string host = name(url, label);
    const std::string date = context.dateText(expires);
    const bool runOut = level == 0;
    const CardContent card{
        runOut ? content::L("{host}'s certificate has run out", {{"host", host}})
               : content::L("{host}'s certificate is about to run out", {{"host", host}}),
        runOut ? content::L("It ran out on {date}.", {{"date", date}}) : content::L("It runs out on {date}.", {{"date", date}}),
        {{"open", content::L("Open"), std::string(url)}, {"snooze1h", content::L("Snooze 1 hour"), {}}},
        {}, {}, {}};
    // The level is part of the key, so each step towards expiry has a key of its own.
    return context.alert("site-cert-" + std::string(url) + "-" + digits(level), runOut ? Urgency::normal : Urgency::low,
                         {{"host", host}, {"date", date}}, 21600, card, "helper.site.cert");
}

} // namespace kobble::helpers
