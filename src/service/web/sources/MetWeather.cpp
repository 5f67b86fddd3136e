#include "service/web/sources/MetWeather.hpp"

#include "core/codec/Json.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/sources/SourceBase.hpp"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kobble::service::web {
namespace {

// The source's name in the config, and its public address.
constexpr std::string_view kMetName = "metno";
constexpr std::string_view kMetBase = "https://api.met.no/weatherapi/locationforecast/2.0/compact";

using core::Json;

constexpr std::chrono::seconds kWeatherFreshFor{30 * 60};
constexpr std::string_view kAttribution = "https://www.met.no/en/free-meteorological-data/Licensing-and-crediting";
constexpr double kSecondsInHour = 3600;
// Rain counts from a tenth of a millimetre in an hour, as forecasts round below it.
constexpr double kRainMm = 0.1;

SourceProblem weatherBroke(std::string detail) {
    return {SourceFault::upstreamBroke, "weather: " + std::move(detail)};
}

std::optional<double> degrees(std::string_view text, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || std::abs(value) > most)
        return std::nullopt;
    return value;
}

const Json* at(const Json& from, std::initializer_list<std::string_view> path) {
    const Json* here = &from;
    for (const std::string_view key : path) {
        if (!here->is_object()) return nullptr;
        const auto found = here->find(key);
        if (found == here->end()) return nullptr;
        here = &*found;
    }
    return here;
}

std::optional<double> number(const Json& from, std::initializer_list<std::string_view> path) {
    const Json* value = at(from, path);
    if (value == nullptr || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

// An ISO 8601 time ("2027-01-02T15:00:00Z") in seconds since 1970.
std::optional<double> secondsAt(const Json& from, std::initializer_list<std::string_view> path) {
    const Json* time = at(from, path);
    if (time == nullptr || !time->is_string()) return std::nullopt;
    const QDateTime when = QDateTime::fromString(QString::fromStdString(time->get<std::string>()), Qt::ISODate);
    if (!when.isValid()) return std::nullopt;
    return static_cast<double>(when.toSecsSinceEpoch());
}

// The forecast's symbol ("lightrainshowers_day") in a few words ("Light rain showers").
std::string conditionOf(std::string_view symbol) {
    for (const std::string_view time : {"_day", "_night", "_polartwilight"})
        if (symbol.ends_with(time)) symbol.remove_suffix(time.size());
    const bool thunder = symbol.ends_with("andthunder");
    if (thunder) symbol.remove_suffix(std::string_view("andthunder").size());
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSkies{{
        {"clearsky", "Clear sky"},
        {"fair", "Fair"},
        {"partlycloudy", "Partly cloudy"},
        {"cloudy", "Cloudy"},
        {"fog", "Fog"},
    }};
    for (const auto& [code, words] : kSkies)
        if (symbol == code) return std::string(words);
    // The rest are rain, sleet or snow, light or heavy, as showers or not.
    std::string words;
    for (const auto& [prefix, said] : {std::pair<std::string_view, std::string_view>{"light", "Light "},
                                       {"heavy", "Heavy "}}) {
        if (symbol.starts_with(prefix)) {
            words = said;
            symbol.remove_prefix(prefix.size());
        }
    }
    const bool showers = symbol.ends_with("showers");
    if (showers) symbol.remove_suffix(std::string_view("showers").size());
    if (symbol != "rain" && symbol != "sleet" && symbol != "snow") return {};
    words += words.empty() ? static_cast<char>(symbol[0] - 'a' + 'A') : symbol[0];
    words += symbol.substr(1);
    if (showers) words += " showers";
    if (thunder) words += " and thunder";
    return words;
}

std::string symbolOf(const Json& entry) {
    for (const std::string_view period : {"next_1_hours", "next_6_hours", "next_12_hours"})
        if (const Json* code = at(entry, {"data", period, "summary", "symbol_code"}); code && code->is_string())
            return code->get<std::string>();
    return {};
}

class MetWeather final : public WebSource {
public:
    explicit MetWeather(std::string base) : base_(std::move(base)) {}

    [[nodiscard]] std::string_view route() const override { return "weather"; }
    [[nodiscard]] std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const override;
    [[nodiscard]] std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const override;
    // The forecast is the upstream's for the place as asked, rounded.
    [[nodiscard]] std::string answerShape(const WebQuery&) const override { return {}; }
    // MET Norway asks for few calls, and never many at once.
    [[nodiscard]] UpstreamBudget budget() const override { return {.burst = 20, .everyMs = 500}; }

private:
    std::string base_;
};

std::expected<std::vector<UpstreamRequest>, SourceProblem> MetWeather::requests(const WebQuery& query) const {
    const auto latitude = degrees(query.param("lat"), 90);
    const auto longitude = degrees(query.param("lon"), 180);
    if (!latitude || !longitude) return std::unexpected(SourceProblem{SourceFault::badQuery, "weather: no place"});
    // The forecast takes at most four decimals; more would only spread the households' places.
    return std::vector{UpstreamRequest{fmt::format("{}?lat={:.4f}&lon={:.4f}", base_, *latitude, *longitude), {}}};
}

std::expected<SourceAnswer, SourceProblem> MetWeather::read(const WebQuery&, std::span<const std::string> bodies) const {
    auto forecast = core::parseJson(bodies.front());
    if (!forecast) return std::unexpected(weatherBroke("the forecast is not JSON"));
    const Json* series = at(*forecast, {"properties", "timeseries"});
    if (series == nullptr || !series->is_array() || series->empty()) return std::unexpected(weatherBroke("no timeseries"));
    const Json& now = series->front();
    const auto start = secondsAt(now, {"time"});
    const auto temperature = number(now, {"data", "instant", "details", "air_temperature"});
    if (!start || !temperature) return std::unexpected(weatherBroke("the first step has no time or temperature"));
    double high = *temperature;
    double low = *temperature;
    int hours = 0;
    int rainyHours = 0;
    for (const Json& step : *series) {
        const auto when = secondsAt(step, {"time"});
        if (!when || *when - *start >= 24 * kSecondsInHour) break;
        if (const auto degrees = number(step, {"data", "instant", "details", "air_temperature"})) {
            high = std::max(high, *degrees);
            low = std::min(low, *degrees);
        }
        // The compact forecast gives rain as amounts, not chances: the chance in the coming three
        // hours is the share of them that expect rain.
        if (*when - *start < 3 * kSecondsInHour) {
            if (const auto rain = number(step, {"data", "next_1_hours", "details", "precipitation_amount"})) {
                ++hours;
                if (*rain >= kRainMm) ++rainyHours;
            }
        }
    }
    const auto updated = secondsAt(*forecast, {"properties", "meta", "updated_at"});
    const Json summary{
        {"rainChanceNext3h", hours == 0 ? 0.0 : static_cast<double>(rainyHours) / hours},
        {"temperatureC", *temperature},
        {"highC", high},
        {"lowC", low},
        {"condition", conditionOf(symbolOf(now))},
        {"fetchedAt", updated.value_or(*start)},
        {"attributionURL", kAttribution},
    };
    auto body = core::dumpJson(summary);
    if (!body) return std::unexpected(weatherBroke("the summary could not be written"));
    return SourceAnswer{std::move(*body), kWeatherFreshFor};
}

} // namespace

FamilySources metWeatherSources(const FamilySettings& settings) {
    auto base = sourceBase(settings, kMetName, kMetBase);
    if (!base) return std::unexpected(std::move(base.error()));
    return oneSource(std::make_unique<MetWeather>(*std::move(base)));
}

} // namespace kobble::service::web
