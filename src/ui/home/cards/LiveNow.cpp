#include "ui/home/cards/LiveNow.hpp"

#include "content/text/Localization.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::ui {

namespace {

using signals::ScoreGame;

constexpr std::string_view dot = " · ";

std::string joined(const std::vector<std::optional<std::string>>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!part || part->empty()) continue;
        if (!out.empty()) out += dot;
        out += *part;
    }
    return out;
}

// The latest event by minute and added time; the first listed wins among equals.
std::optional<std::string> eventText(const ScoreGame& game, core::Date now) {
    if (!game.events || game.events->empty()) {
        const auto age = game.ageMinutes(now);
        if (age && *age >= 3) return content::L("updated {n} min ago", {{"n", content::LN(*age)}});
        return std::nullopt;
    }
    const signals::ScoreEvent* latest = nullptr;
    for (const auto& event : *game.events) {
        const auto key = [](const signals::ScoreEvent& e) { return std::pair(e.minute, e.extra.value_or(0)); };
        if (!latest || key(event) > key(*latest)) latest = &event;
    }
    if (latest->isGoal()) return latest->player + " " + latest->minuteText();
    return content::L("{player} booked {minute}", {{"player", latest->player}, {"minute", latest->minuteText()}});
}

std::optional<LiveItem> gameItem(const ScoreGame& game, core::Date now, const HomeClock& clock) {
    LiveItem item{.id = "game-" + game.id, .symbol = helpers::ScoreLeagues::symbol(game.sportName()), .app = PanelApp::sports,
                  .gameID = game.id};
    const std::string league = helpers::ScoreLeagues::name(game.league);
    const std::string matchup = content::L("{a} vs {b}", {{"a", game.home.shortName}, {"b", game.away.shortName}});
    switch (game.phase(now)) {
    case ScoreGame::Phase::upcoming: {
        const double ahead = game.start - now.secondsSince1970;
        if (ahead > 21600 || !clock.sameDay(game.startDate(), now)) return std::nullopt;
        const auto minutes = static_cast<std::int64_t>(ahead / 60);
        item.title = matchup;
        item.detail = league + std::string(dot) + clock.time(game.startDate());
        if (minutes > 60) {
            item.badge = content::L("Today");
            item.tone = StatusTone::calm;
            item.rank = 4;
        } else {
            item.badge = content::L("In {m} min", {{"m", content::LN(std::max<std::int64_t>(minutes, 1))}});
            item.tone = StatusTone::warm;
            item.rank = 1;
        }
        return item;
    }
    case ScoreGame::Phase::underway: {
        const auto estimated = game.estimatedClock(now);
        item.title = matchup;
        item.detail = joined({league, estimated ? std::optional("~" + *estimated) : std::nullopt,
                              content::L("waiting for the score")});
        item.badge = content::L("Under way");
        item.tone = StatusTone::warm;
        item.rank = 0;
        return item;
    }
    case ScoreGame::Phase::live:
    case ScoreGame::Phase::halftime: {
        const bool half = game.status == ScoreGame::Status::halftime;
        item.title = game.scoreline();
        item.detail = joined({league, game.clock(now), eventText(game, now)});
        item.badge = content::L(half ? "Half-time" : "Live");
        item.tone = half ? StatusTone::warm : StatusTone::live;
        item.pulsing = game.status == ScoreGame::Status::live;
        item.rank = 0;
        return item;
    }
    case ScoreGame::Phase::final:
        if (now.secondsSince1970 - game.start >= 18000) return std::nullopt;
        item.title = game.scoreline();
        item.detail = league;
        item.badge = content::L("Full time");
        item.tone = StatusTone::calm;
        item.rank = 5;
        return item;
    case ScoreGame::Phase::postponed:
    case ScoreGame::Phase::unknown:
        break;
    }
    return std::nullopt;
}

std::optional<LiveItem> flightItem(const signals::FlightStatus& flight, core::Date now, const HomeClock& clock) {
    const std::string& status = flight.status;
    if (status == "unknown") return std::nullopt;
    const auto departs = flight.departure.best();
    const auto lands = flight.arrival.best();
    if (lands && now.secondsSince1970 - *lands > 10800) return std::nullopt;
    const auto at = [&](const char* text, std::optional<double> when) -> std::optional<std::string> {
        if (!when) return std::nullopt;
        return content::L(text, {{"time", clock.time(core::Date::fromSeconds(*when))}});
    };
    const auto gate = [](const std::optional<std::string>& gate) -> std::optional<std::string> {
        if (!gate) return std::nullopt;
        return content::L("Gate {gate}", {{"gate", *gate}});
    };
    LiveItem item{.id = "flight-" + flight.id(), .symbol = "airplane",
                  .title = flight.number + std::string(dot) + flight.departure.iata + " \u2192 " + flight.arrival.iata,
                  .app = PanelApp::flights};
    const auto set = [&](const char* badge, std::vector<std::optional<std::string>> parts, StatusTone tone, bool pulsing,
                         int rank) {
        item.badge = content::L(badge);
        item.detail = joined(parts);
        item.tone = tone;
        item.pulsing = pulsing;
        item.rank = rank;
    };
    const auto departsText = at("Departs {time}", departs);
    if (status == "checkin") set("Check-in", {departsText, gate(flight.departure.gate)}, StatusTone::calm, false, 2);
    else if (status == "boarding") set("Boarding", {gate(flight.departure.gate), departsText}, StatusTone::warm, true, 1);
    else if (status == "departed" || status == "enroute") set("In the air", {at("Lands {time}", lands)}, StatusTone::live, true, 1);
    else if (status == "landed" || status == "arrived")
        set("Landed", {gate(flight.arrival.gate), flight.arrival.city}, StatusTone::good, false, 2);
    else if (status == "delayed") set("Delayed", {at("Now {time}", departs), gate(flight.departure.gate)}, StatusTone::warm, false, 1);
    else if (status == "canceled") set("Cancelled", {flight.departure.city}, StatusTone::bad, false, 1);
    else if (status == "diverted") set("Diverted", {flight.arrival.city}, StatusTone::bad, false, 1);
    else set("Scheduled", {departsText, gate(flight.departure.gate)}, StatusTone::calm, false, 4);
    return item;
}

std::string stageLabel(signals::ParcelStage stage) {
    using S = signals::ParcelStage;
    switch (stage) {
    case S::pending: return content::L("Waiting for the carrier");
    case S::info: return content::L("Label made");
    case S::transit: return content::L("In transit");
    case S::customs: return content::L("At customs");
    case S::customsInfo: return content::L("Customs needs you");
    case S::cleared: return content::L("Through customs");
    case S::outForDelivery: return content::L("Out for delivery");
    case S::pickup: return content::L("Ready to collect");
    case S::attempted: return content::L("Delivery missed");
    case S::delivered: return content::L("Delivered");
    case S::exception: return content::L("Held up");
    case S::unknown:
    case S::notFound: break;
    }
    return content::L("Not found yet");
}

std::optional<LiveItem> parcelItem(const signals::ParcelStatus& parcel, const std::map<std::string, std::string>& who,
                                   core::Date now, const HomeClock& clock) {
    using S = signals::ParcelStage;
    const auto stage = core::enumFromId<S>(parcel.status);
    if (!stage || *stage == S::notFound || *stage == S::unknown) return std::nullopt;
    if (*stage == S::delivered && parcel.updated && now.secondsSince1970 - *parcel.updated > 86400) return std::nullopt;
    LiveItem item{.id = "parcel-" + parcel.number, .symbol = "shippingbox.fill", .app = PanelApp::parcels};
    const auto set = [&](const char* badge, StatusTone tone, bool pulsing, int rank) {
        item.badge = content::L(badge);
        item.tone = tone;
        item.pulsing = pulsing;
        item.rank = rank;
    };
    switch (*stage) {
    case S::customsInfo: set("Needs you", StatusTone::warm, false, 1); break;
    case S::outForDelivery: set("Out for delivery", StatusTone::good, true, 1); break;
    case S::pickup: set("Ready to collect", StatusTone::good, false, 1); break;
    case S::attempted: set("parcel|Missed", StatusTone::warm, false, 1); break;
    case S::delivered: set("Delivered", StatusTone::good, false, 3); break;
    case S::exception: set("Held up", StatusTone::bad, false, 2); break;
    default: set("On its way", StatusTone::calm, false, 4); break;
    }
    std::optional<std::string> by;
    if (!signals::isFinal(*stage) && parcel.eta) {
        by = content::L("by {time}", {{"time", clock.weekdayTime(core::Date::fromSeconds(*parcel.eta))}});
    }
    item.detail = joined({parcel.carrier, by});
    if (item.detail.empty()) item.detail = stageLabel(*stage);
    const auto whose = who.find(parcel.number);
    item.title = whose != who.end() ? whose->second + std::string(dot) + parcel.number : parcel.number;
    return item;
}

} // namespace

std::string_view statusToneColor(StatusTone tone) {
    switch (tone) {
    case StatusTone::live: return "#C62B2B";
    case StatusTone::warm: return "#9A5B00";
    case StatusTone::good: return "#1E7A4C";
    case StatusTone::calm: return "#4A5568";
    case StatusTone::bad: return "#8E1B2D";
    }
    return "#4A5568";
}

LiveList liveItems(const LiveReads& reads, core::Date now, const HomeClock& clock, int limit) {
    std::vector<LiveItem> items;
    for (const auto& game : reads.games) {
        if (auto item = gameItem(game, now, clock)) items.push_back(std::move(*item));
    }
    for (const auto& flight : reads.flights) {
        if (auto item = flightItem(flight, now, clock)) items.push_back(std::move(*item));
    }
    for (const auto& parcel : reads.parcels) {
        if (auto item = parcelItem(parcel, reads.parcelWho, now, clock)) items.push_back(std::move(*item));
    }
    for (const auto& service : reads.services) {
        items.push_back({.id = "service-" + service.id, .symbol = "waveform.path.ecg", .title = service.name,
                         .detail = service.words, .badge = content::L(service.trouble ? "Trouble" : "Slow"),
                         .tone = service.trouble ? StatusTone::bad : StatusTone::warm, .pulsing = service.trouble,
                         .app = PanelApp::serviceStatus, .rank = service.trouble ? 2 : 3});
    }
    std::ranges::stable_sort(items, [](const LiveItem& a, const LiveItem& b) {
        return std::tie(a.rank, a.id) < std::tie(b.rank, b.id);
    });
    LiveList list;
    const auto count = static_cast<int>(items.size());
    const int kept = std::clamp(limit, 0, count);
    list.more = std::max(0, count - kept);
    items.resize(static_cast<std::size_t>(kept));
    list.shown = std::move(items);
    return list;
}

} // namespace kobble::ui
