/*
 * Turns each parcel's current stage into at most one alert, and only when it differs from the
 * stage last recorded in told_. kNews says per stage how the alert reads, how urgent it is and
 * which of the user's choices it falls under. The stage is recorded before age and choice are
 * checked, so a step held back by either is not told later. The card's text is then put together
 * from the tracking line and, for some stages, a date or a time.
 */
#include "helpers/rules/travel/ParcelRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace kobble::helpers {

namespace {

using signals::ParcelStage;

constexpr double kParcelNewsValid = 21'600;
constexpr double kOldNews = 129'600; // a status first seen this much after its update is only noted

// What follows the title: withEstimate adds the expected day and withDeliveryTime the time of the
// last update, each when known; line is the tracking line alone.
enum class Body { withEstimate, withDeliveryTime, line };

struct StageNews {
    ParcelStage stage;
    const char* kind; // the "show" choice it belongs to
    const char* title;
    Body body;
    Urgency urgency;
};

// A stage without a row here is neither told nor recorded. kind must match the text of the stored
// choice, since show is searched for it as it stands.
constexpr StageNews kNews[] = {
    {ParcelStage::info, "On its way", content::LK("{parcel} is on its way to the carrier"), Body::withEstimate, Urgency::low},
    {ParcelStage::transit, "On its way", content::LK("{parcel} is on its way"), Body::withEstimate, Urgency::low},
    {ParcelStage::customs, "Customs", content::LK("{parcel} is in customs"), Body::withEstimate, Urgency::low},
    {ParcelStage::customsInfo, "Customs", content::LK("Customs is asking about {parcelMid}"), Body::line, Urgency::normal},
    {ParcelStage::cleared, "Customs", content::LK("{parcel} cleared customs"), Body::withEstimate, Urgency::low},
    {ParcelStage::outForDelivery, "Out for delivery", content::LK("{parcel} is out for delivery"), Body::line, Urgency::normal},
    {ParcelStage::pickup, "Ready to collect", content::LK("{parcel} is ready to collect"), Body::line, Urgency::normal},
    {ParcelStage::attempted, "Problems", content::LK("Delivery of {parcelMid} didn't go through"), Body::line, Urgency::normal},
    {ParcelStage::delivered, "Delivered", content::LK("{parcel} was delivered"), Body::withDeliveryTime, Urgency::normal},
    {ParcelStage::exception, "Problems", content::LK("Something is holding up {parcelMid}"), Body::line, Urgency::normal},
};

const StageNews* newsOf(ParcelStage stage) {
    const auto found = std::ranges::find(kNews, stage, &StageNews::stage);
    return found == std::end(kNews) ? nullptr : &*found;
}

// "Tue, Dec 22": weekday, month and day in the user's language, no year or time.
std::string shortDay(core::Date date, const HelperContext& context) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(context.locale.c_str());
    // ICU picks the order and punctuation of the three fields for the language; on failure the
    // context's own date text is used.
    const icu::UnicodeString pattern = icu::DateFormat::getBestPattern(locale, u"EEEMMMd", status);
    if (U_FAILURE(status)) return context.dateText(date);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return context.dateText(date);
    // The format takes ownership of the zone, so it is not deleted here.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(context.calendar.timeZoneId())));
    icu::UnicodeString text;
    // ICU counts in milliseconds.
    format.format(date.secondsSince1970 * 1000.0, text);
    std::string out;
    return text.toUTF8String(out);
}

// The kinds the user wants told; none means every kind.
std::optional<std::set<std::string>> shownKinds(const HelperContext& context) {
    // A list of strings stored under show is taken as it is; otherwise selection() decides.
    const auto value = context.options.values.find("show");
    if (value != context.options.values.end())
        if (auto items = value->second.stringArray()) return std::set<std::string>(items->begin(), items->end());
    return context.options.selection("show");
}

// Shorter numbers are returned whole, which also keeps substr within range.
std::string lastFour(const std::string& number) {
    return number.size() <= 4 ? number : number.substr(number.size() - 4);
}

} // namespace

std::vector<HelperAlert> ParcelRule::evaluate(const HelperContext& context) {
    const std::vector<ParcelEntry> entries = ParcelEntry::decode(context.options.string("parcels"));
    const auto show = shownKinds(context);
    std::vector<HelperAlert> alerts;
    for (const signals::ParcelStatus& status : context.snapshot.parcels) {
        // Skipped before told_ is touched, so a stale status changes nothing.
        if (status.stale) continue;
        const ParcelStage stage = status.stage();
        const StageNews* news = newsOf(stage);
        if (!news) continue;
        const auto told = told_.find(status.number);
        // Only the last stage is remembered, so a parcel that goes back to an earlier one can be
        // told again: transit, customs, transit can give three alerts.
        if (told != told_.end() && told->second == stage) continue;
        const bool firstSight = told == told_.end();
        told_[status.number] = stage;
        // A parcel first seen with an update two days old, 172,800 s, is silent; its next stage is
        // not held back by age. Nor is a status with no update time.
        if (firstSight && status.updated && context.now.secondsSince1970 - *status.updated > kOldNews) continue;
        if (show && !show->contains(news->kind)) continue;

        const auto entry = std::ranges::find(entries, status.number, &ParcelEntry::number);
        const std::string who = entry != entries.end() && entry->who ? *entry->who : "";
        TextMap params{
            {"parcel", who.empty() ? content::L("Your parcel") : content::L("{who}'s parcel", {{"who", who}})},
            {"parcelMid",
             who.empty() ? content::L("your parcel") : content::L("in a sentence|{who}'s parcel", {{"who", who}})},
            {"who", who},
            {"carrier", status.carrier.value_or("")},
            {"last4", lastFour(status.number)},
            {"number", status.number},
            {"stage", std::string(core::enumId(stage))},
        };
        params["tracking"] = params["last4"].empty() ? "" : "\u2026" + params["last4"];
        // Has to come before the card body, which reads expected; without an estimate the entry is
        // absent.
        if (status.eta) params["expected"] = shortDay(core::Date{*status.eta}, context);

        const std::string line = params["carrier"].empty() ? content::L("Tracking …{last4}", params)
                                                           : content::L("{carrier} · …{last4}", params);
        CardContent card = context.card(params);
        card.title = content::L(news->title, params);
        card.body = line;
        if (news->body == Body::withEstimate && status.eta)
            card.body = content::L("{line} · expected {date}", {{"line", line}, {"date", params["expected"]}});
        if (news->body == Body::withDeliveryTime && status.updated)
            card.body = content::L("{line} · {time}", {{"line", line}, {"time", context.time(core::Date{*status.updated})}});
        const std::string stageId(core::enumId(stage));
        // params and card are moved away here, so nothing below may read them. The minute keeps a
        // returning stage apart from its first alert.
        alerts.push_back(context.alert("parcel-" + status.number + "-" + stageId + "-" + minutesStamp(context.now),
                                       news->urgency, std::move(params), kParcelNewsValid, std::move(card),
                                       "helper.parcel." + stageId));
    }
    return alerts;
}

} // namespace kobble::helpers
