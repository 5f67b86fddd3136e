#include "core/text/Ascii.hpp"
#include "core/text/Url.hpp"
#include "service/web/travel/TravelQuery.hpp"
#include "service/web/travel/TravelSources.hpp"
#include "service/web/upstream/UpstreamBody.hpp"
#include "service/web/upstream/UpstreamTime.hpp"
#include "signals/calendar/FlightStatus.hpp"

#include <utility>
#include <vector>

namespace kobble::service::web {
namespace {

struct AdbTime {
    std::optional<std::string> utc;
    std::optional<std::string> local; // with the airport's own offset
    template <class Self = AdbTime>
    static constexpr auto fields() {
        return core::fields(core::field("utc", &Self::utc), core::field("local", &Self::local));
    }
};
struct AdbAirport {
    std::optional<std::string> iata;
    std::optional<std::string> name;
    std::optional<std::string> shortName;
    std::optional<std::string> municipalityName;
    template <class Self = AdbAirport>
    static constexpr auto fields() {
        return core::fields(core::field("iata", &Self::iata), core::field("name", &Self::name),
                            core::field("shortName", &Self::shortName),
                            core::field("municipalityName", &Self::municipalityName));
    }
};
struct AdbMovement {
    std::optional<AdbAirport> airport;
    std::optional<AdbTime> scheduledTime;
    std::optional<AdbTime> revisedTime;   // the latest known time at the gate
    std::optional<AdbTime> predictedTime; // the provider's own estimate, before any revision
    std::optional<AdbTime> runwayTime;    // when it left or reached the runway
    std::optional<std::string> terminal;
    std::optional<std::string> gate;
    template <class Self = AdbMovement>
    static constexpr auto fields() {
        return core::fields(
            core::field("airport", &Self::airport), core::field("scheduledTime", &Self::scheduledTime),
            core::field("revisedTime", &Self::revisedTime),
            core::field("predictedTime", &Self::predictedTime), core::field("runwayTime", &Self::runwayTime),
            core::field("terminal", &Self::terminal), core::field("gate", &Self::gate));
    }
};
struct AdbName {
    std::optional<std::string> name;
    std::optional<std::string> model;
    template <class Self = AdbName>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("model", &Self::model));
    }
};
struct AdbFlight {
    AdbMovement departure;
    AdbMovement arrival;
    std::optional<std::string> status; // Expected, CheckIn, Boarding, Departed, EnRoute, Arrived, Canceled, …
    std::optional<AdbName> airline;
    std::optional<AdbName> aircraft;
    template <class Self = AdbFlight>
    static constexpr auto fields() {
        return core::fields(core::field("departure", &Self::departure),
                            core::field("arrival", &Self::arrival), core::field("status", &Self::status),
                            core::field("airline", &Self::airline), core::field("aircraft", &Self::aircraft));
    }
};

} // namespace
} // namespace kobble::service::web

KOBBLE_CODEC_LOCAL(kobble::service::web::AdbTime);
KOBBLE_CODEC_LOCAL(kobble::service::web::AdbAirport);
KOBBLE_CODEC_LOCAL(kobble::service::web::AdbMovement);
KOBBLE_CODEC_LOCAL(kobble::service::web::AdbName);
KOBBLE_CODEC_LOCAL(kobble::service::web::AdbFlight);

namespace kobble::service::web {
namespace {

// Near a flight's times the client asks every two minutes.
constexpr std::chrono::seconds kFlightFreshness{120};

// The client's words are the provider's in lower case; a flight approaching is still in the air.
std::string statusOf(const std::optional<std::string>& status) {
    const std::string lower = core::asciiLower(status.value_or("unknown"));
    return lower == "approaching" ? "enroute" : lower;
}

std::optional<double> secondsAt(const std::optional<AdbTime>& time) {
    if (!time || !time->utc) return std::nullopt;
    const auto read = UpstreamTime::read(*time->utc);
    if (!read) return std::nullopt;
    return read->secondsSince1970;
}

signals::FlightStatus::End endOf(const AdbMovement& movement) {
    const AdbAirport airport = movement.airport.value_or(AdbAirport{});
    signals::FlightStatus::End end{
        .iata = airport.iata.value_or(""),
        .city = airport.municipalityName.value_or(airport.shortName.value_or(airport.name.value_or(""))),
        .scheduled = secondsAt(movement.scheduledTime),
        .revised = secondsAt(movement.revisedTime ? movement.revisedTime : movement.predictedTime),
        .actual = secondsAt(movement.runwayTime),
        .terminal = movement.terminal,
        .gate = movement.gate,
    };
    for (const auto& time : {movement.scheduledTime, movement.revisedTime}) {
        if (!time || !time->local) continue;
        if (const auto local = UpstreamTime::read(*time->local)) {
            end.offset = local->offsetMinutes;
            break;
        }
    }
    return end;
}

// `v1/flights` with "number" and "date" (the flight's local day, "YYYY-MM-DD") from AeroDataBox's
// flight status by number, which answers every leg of that number on that day; the first is
// the household's flight. Without the operator's key the flight is not available.
class AeroDataBoxFlights final : public WebSource {
public:
    explicit AeroDataBoxFlights(KeyedUpstream upstream);

    [[nodiscard]] std::string_view route() const override;
    [[nodiscard]] std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const override;
    [[nodiscard]] std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const override;
    // A keyed source counts every call against the operator's quota.
    [[nodiscard]] UpstreamBudget budget() const override { return {.burst = 20, .everyMs = 30'000}; }

private:
    KeyedUpstream upstream_;
};

} // namespace

AeroDataBoxFlights::AeroDataBoxFlights(KeyedUpstream upstream) : upstream_(std::move(upstream)) {}

std::string_view AeroDataBoxFlights::route() const {
    return "flights";
}

std::expected<std::vector<UpstreamRequest>, SourceProblem>
AeroDataBoxFlights::requests(const WebQuery& query) const {
    if (!upstream_.key)
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "flights: no key configured"});
    const auto number = flightNumber(query.param("number"));
    if (!number) return std::unexpected(SourceProblem{SourceFault::badQuery, "flights: not a flight number"});
    const std::string_view date = query.param("date");
    if (!isDayText(date)) return std::unexpected(SourceProblem{SourceFault::badQuery, "flights: not a day"});
    const auto host = core::Url::read(upstream_.base);
    return std::vector<UpstreamRequest>{{
        .url = upstream_.base + "/flights/number/" + *number + "/" + std::string(date) +
               "?withAircraftImage=false&withLocation=false",
        .headers = {{"X-RapidAPI-Key", *upstream_.key}, {"X-RapidAPI-Host", host ? host->host : ""}},
    }};
}

std::expected<SourceAnswer, SourceProblem>
AeroDataBoxFlights::read(const WebQuery& query, std::span<const std::string> bodies) const {
    // A number unknown on that day is answered with no content at all.
    if (bodies.size() != 1 || bodies.front().empty())
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "flights: no such flight"});
    const auto legs = readUpstream<std::vector<AdbFlight>>(bodies.front());
    if (!legs) return std::unexpected(SourceProblem{SourceFault::upstreamBroke, "flights: " + legs.error()});
    if (legs->empty())
        return std::unexpected(SourceProblem{SourceFault::notAvailable, "flights: no such flight"});
    const AdbFlight& flight = legs->front();
    // The household's own number and day, which it finds its flight by.
    const signals::FlightStatus status{
        .status = statusOf(flight.status),
        .number = std::string(query.param("number")),
        .airline = flight.airline ? flight.airline->name : std::nullopt,
        .aircraft = flight.aircraft ? flight.aircraft->model : std::nullopt,
        .date = std::string(query.param("date")),
        .departure = endOf(flight.departure),
        .arrival = endOf(flight.arrival),
    };
    auto body = core::encodeText(status);
    if (!body)
        return std::unexpected(
            SourceProblem{SourceFault::upstreamBroke, "flights: " + body.error().describe()});
    return SourceAnswer{*std::move(body), kFlightFreshness};
}

std::unique_ptr<WebSource> aeroDataBoxFlights(KeyedUpstream upstream) {
    return std::make_unique<AeroDataBoxFlights>(std::move(upstream));
}

} // namespace kobble::service::web
