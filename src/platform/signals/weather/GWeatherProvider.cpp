/*
 * Each ask becomes an entry in `asked_`, and the module is given that entry's address as its
 * context. When a reading comes, answer() turns it into a result in the entry; finish() then
 * queues a step that takes the entry out, drops its request and runs its callback. The entries
 * live in a std::list, so an address stays good while other asks come and go. A result must be
 * stored before finish() is called, because the queued step reads it unchecked.
 */
#include "platform/signals/weather/GWeatherProvider.hpp"

#include "helpers/links/ZidaLink.hpp"
#include "platform/modules/LoadedModule.hpp"

#include <QDateTime>
#include <QMetaObject>
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace kobble::platform {
namespace {

constexpr int kGWeatherConditionMax = 80;
constexpr double kForecastHour = 3600;
constexpr double kRainWindow = 3 * kForecastHour;

// The first link of the credit's markup, when it is one over https.
std::optional<std::string> creditLink(const char* markup) {
    if (!markup) return std::nullopt;
    const std::string_view text(markup);
    constexpr std::string_view opening = "href=\"";
    const auto start = text.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    const auto from = start + opening.size();
    // The search starts past the opening quote. Starting at `start` would find that quote instead,
    // and `end - from` would wrap around.
    const auto end = text.find('"', from);
    if (end == std::string_view::npos) return std::nullopt;
    const auto link = text.substr(from, end - from);
    if (!link.starts_with("https://")) return std::nullopt;
    return std::string(link);
}

const gweather::Entry* gweatherModule() {
    // The load is tried once per process, and a failure is kept too: later asks get the same null
    // without another try.
    static const gweather::Entry* const loaded = loadModule<gweather::Entry>(
        KOBBLE_GWEATHER_MODULE, gweather::entrySymbol, gweather::entryVersion, "the desktop's weather");
    return loaded;
}

// The first moment of tomorrow in local time. Going through the calendar, not adding 86400
// seconds, keeps it right on days of 23 or 25 hours.
core::Date todaysEnd() {
    return core::Date::fromSeconds(
        static_cast<double>(QDateTime::currentDateTime().date().addDays(1).startOfDay().toSecsSinceEpoch()));
}

} // namespace

struct GWeatherProvider::Asked {
    struct Drop {
        const gweather::Entry* entry;
        void operator()(gweather::Request* request) const { entry->drop(request); }
    };

    GWeatherProvider* owner;
    Done done;
    // The null entry in the first deleter is never used, as unique_ptr does not call its deleter
    // on a null pointer.
    std::unique_ptr<gweather::Request, Drop> request{nullptr, Drop{nullptr}};
    std::optional<std::expected<signals::WeatherSummary, Error>> result;
};

GWeatherProvider::GWeatherProvider(Caller caller) : caller_(std::move(caller)) {}

// The requests go with `asked_`, each dropped before its answer can come.
GWeatherProvider::~GWeatherProvider() = default;

void GWeatherProvider::weather(double latitude, double longitude, Done done) {
    QMetaObject::invokeMethod(&mainThread_, [this, latitude, longitude, done = std::move(done)]() mutable {
        // The entry is in the list before the module is asked, since the module gets its address
        // and may answer from inside ask().
        Asked& asked = asked_.emplace_back(Asked{.owner = this, .done = std::move(done)});
        if (const auto* entry = gweatherModule()) {
            asked.request = {entry->ask(latitude, longitude, caller_.applicationId.c_str(),
                                        caller_.contact.c_str(), &GWeatherProvider::answer, &asked),
                             Asked::Drop{entry}};
        }
        // Null both without the module and when the module made no request; either way the ask is
        // answered through the same queued path as a reading.
        if (!asked.request) {
            asked.result = std::unexpected(Error::unreachable);
            finish(&asked);
        }
    });
}

// Inside libgweather's signal: the reading is kept, and the request dropped and `done` run from
// the event loop once libgweather is out of it.
void GWeatherProvider::answer(void* context, const gweather::Reading* reading) {
    auto* asked = static_cast<Asked*>(context);
    // Only the first reading counts; a later one for the same ask changes nothing.
    if (asked->result) return;
    asked->result = summary(*reading, core::Date::now(), todaysEnd());
    asked->owner->finish(asked);
}

void GWeatherProvider::finish(Asked* asked) {
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, asked] {
            // The pointer is only compared here, not followed, so a step whose entry is already
            // gone ends quietly.
            const auto found =
                std::ranges::find_if(asked_, [asked](const Asked& each) { return &each == asked; });
            if (found == asked_.end()) return;
            // Callback and result are moved out first because erasing destroys the entry along
            // with its request. The callback runs last, so it may ask again.
            auto done = std::move(found->done);
            auto result = *std::move(found->result);
            asked_.erase(found);
            done(std::move(result));
        },
        Qt::QueuedConnection);
}

// The present temperature widens the day's range: at 20 degrees with a high of 18, the high
// becomes 20, and a coming hour of 23 before midnight makes it 23.
std::expected<signals::WeatherSummary, WeatherProvider::Error>
GWeatherProvider::summary(const gweather::Reading& reading, core::Date now, core::Date todayEnds) {
    if (!reading.reached) return std::unexpected(Error::unreachable);
    if (!reading.hasTemperature) return std::unexpected(Error::unreadable);
    signals::WeatherSummary summary{
        .rainChanceNext3h = reading.wet ? 1.0 : 0.0,
        .temperatureC = reading.temperatureC,
        .highC = reading.hasHigh ? std::max(reading.highC, reading.temperatureC) : reading.temperatureC,
        .lowC = reading.hasLow ? std::min(reading.lowC, reading.temperatureC) : reading.temperatureC,
        .condition = helpers::ZidaLink::clean(reading.condition, kGWeatherConditionMax).value_or(""),
        .fetchedAt = now,
        .attributionURL = creditLink(reading.attribution),
    };
    const double from = now.secondsSince1970 - kForecastHour; // the hour under way
    // A negative count is read as none; cast unchecked to an unsigned size it would become a huge
    // span.
    for (const auto& hour :
         std::span(reading.hours, static_cast<std::size_t>(std::max(reading.hourCount, 0)))) {
        const auto at = static_cast<double>(hour.at);
        if (at <= from) continue;
        // At 14:30 the hours stamped 14:00 to 17:00 count, while 13:00 was skipped above and one
        // at 17:30 or later is outside the window.
        if (hour.wet && at < now.secondsSince1970 + kRainWindow) summary.rainChanceNext3h = 1;
        if (hour.hasTemperature && at < todayEnds.secondsSince1970) {
            summary.highC = std::max(summary.highC, hour.temperatureC);
            summary.lowC = std::min(summary.lowC, hour.temperatureC);
        }
    }
    return summary;
}

} // namespace kobble::platform
