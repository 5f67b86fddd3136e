#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/state/HelperState.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::content {
struct HelperDefinition;
}

namespace kobble::helpers {

using TextMap = std::map<std::string, std::string>;

// What one rule sees in one evaluation pass. The helper centre builds it; rules only read it.
// `definition` points into the catalogue, which outlives every pass.
struct HelperContext {
    core::Date now;
    core::Calendar calendar;
    signals::SignalSnapshot snapshot;
    std::vector<signals::SignalEvent> events; // since the previous pass
    HelperOptions options;
    const content::HelperDefinition* definition = nullptr;
    HelperState state;
    std::string locale = "en"; // for time and date texts
    std::uint64_t draw = 0;    // a fresh random number each pass, for the rules that pick one of many

    int minuteOfDay() const;
    std::string dayKey() const;       // "2026-12-18"
    std::string weekKey() const;      // ISO week: "2026-W51"
    std::string weekdayShort() const; // "Sun" ... "Sat", never translated
    std::string weekdayShort(core::Date date) const;
    bool active(double withinSeconds) const; // idle for less than that
    // Whole minutes from now, halves away from zero; below 1 gives 0.
    int minutes(core::Date until) const;
    std::string time(core::Date date) const;     // the locale's short time
    std::string dateText(core::Date date) const; // the locale's abbreviated date
    std::string fullDate(core::Date date) const; // the locale's full date: weekday, day, month, year
    std::string weekdayName(core::Date date) const; // the locale's full weekday name

    // The helper's card template filled with `params`; actions in `dropActions` are left out and
    // `urls` gives addresses to actions by id.
    CardContent card(const TextMap& params, const TextMap& urls = {},
                     const std::set<std::string>& dropActions = {},
                     std::optional<std::string> tag = {}) const;
    // `text` filled with `params`, the counts rules keep in plain digits (conditions read them so)
    // written in the language's own, as its times are ("٥" beside "١٢:٣٠" in Arabic).
    static std::string fill(std::string_view text, const TextMap& params);
    // The translation of the program's own `key` (marked with `LK`), filled the same way.
    static std::string say(std::string_view key, const TextMap& params);
    // The helper's standard alert: the definition's base urgency and filled card unless given,
    // valid for `validFor` seconds from now.
    HelperAlert alert(std::string dedupeKey, std::optional<Urgency> urgency, TextMap params, double validFor,
                      std::optional<CardContent> card = {}, std::optional<std::string> lineKey = {},
                      std::optional<std::string> petHint = {}) const;
};

} // namespace kobble::helpers
