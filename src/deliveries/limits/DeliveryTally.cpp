#include "deliveries/limits/DeliveryTally.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::deliveries {

std::vector<SentDelivery> DeliveryTally::inWindow(core::Date now) const {
    std::vector<SentDelivery> out;
    for (const SentDelivery& each : sent) {
        if (each.at > now.adding(-day) && each.at <= now.adding(aheadAllowed)) out.push_back(each);
    }
    return out;
}

std::int64_t DeliveryTally::used(std::string_view friendID, core::Date now) const {
    return std::ranges::count_if(inWindow(now), [&](const SentDelivery& each) { return each.friend_ == friendID; });
}

std::int64_t DeliveryTally::left(std::string_view friendID, core::Date now) const {
    const auto count = static_cast<std::int64_t>(inWindow(now).size());
    return std::max<std::int64_t>(0, std::min(perFriend - used(friendID, now), overall - count));
}

std::int64_t DeliveryTally::minuteWait(core::Date now) const {
    // Every recent send counts here, those dated ahead too: they were made within the minute.
    std::vector<core::Date> recent;
    for (const SentDelivery& each : sent) {
        if (each.at > now.adding(-quickWindow)) recent.push_back(each.at);
    }
    if (recent.size() < quickSends) return 0;
    const core::Date oldest = std::ranges::min(recent);
    const double wait = std::ceil(oldest.adding(quickWindow).since(now));
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(wait));
}

std::optional<core::Date> DeliveryTally::opensAgain(const std::optional<std::string>& friendID,
                                                    core::Date now) const {
    std::optional<core::Date> oldest;
    for (const SentDelivery& each : inWindow(now)) {
        if (friendID && each.friend_ != *friendID) continue;
        if (!oldest || each.at < *oldest) oldest = each.at;
    }
    if (!oldest) return std::nullopt;
    return oldest->adding(day);
}

std::string DeliveryTally::line(const std::string& friendName, std::string_view friendID, core::Date now) const {
    const auto count = static_cast<std::int64_t>(inWindow(now).size());
    std::string out = content::L("Today with {name}: {left} of {limit} left",
                                 {{"name", friendName},
                                  {"left", std::to_string(left(friendID, now))},
                                  {"limit", std::to_string(perFriend)}});
    const std::int64_t overallLeft = std::max<std::int64_t>(0, overall - count);
    if (overallLeft <= overallShownAt) {
        out += " \u00b7 ";
        out += content::L("{left} of {limit} left in all",
                          {{"left", std::to_string(overallLeft)}, {"limit", std::to_string(overall)}});
    }
    return out;
}

std::vector<SentDelivery> DeliveryTally::recording(std::span<const SentDelivery> sent, std::string friendID,
                                                   bool sure, core::Date now) {
    std::vector<SentDelivery> out;
    for (const SentDelivery& each : sent) {
        if (each.at > now.adding(-day)) out.push_back(each);
    }
    out.push_back({.friend_ = std::move(friendID), .at = now, .sure = sure});
    return out;
}

std::optional<std::vector<SentDelivery>> DeliveryTally::settling(std::span<const SentDelivery> sent,
                                                                 std::string_view friendID, bool went) {
    for (std::size_t index = sent.size(); index-- > 0;) {
        if (sent[index].friend_ != friendID || sent[index].sure) continue;
        std::vector<SentDelivery> out(sent.begin(), sent.end());
        if (went) {
            out[index].sure = true;
        } else {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return out;
    }
    return std::nullopt;
}

} // namespace kobble::deliveries
