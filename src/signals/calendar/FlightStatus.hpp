#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::signals {

// The live status of one flight, as the flights service reports it.
struct FlightStatus {
    // One end of the flight. Times are seconds since 1970, UTC.
    struct End {
        std::string iata;
        std::string city;
        std::optional<double> scheduled;
        std::optional<double> revised; // the latest estimate
        std::optional<double> actual;
        std::optional<std::string> terminal;
        std::optional<std::string> gate;
        std::optional<int> offset; // the airport's offset from UTC in minutes

        bool operator==(const End&) const = default;

        // The most certain time known: actual, else revised, else scheduled.
        std::optional<double> best() const;

        template <class Self = End>
        static constexpr auto fields() {
            return core::fields(core::field("iata", &Self::iata), core::field("city", &Self::city),
                                core::field("scheduled", &Self::scheduled),
                                core::field("revised", &Self::revised), core::field("actual", &Self::actual),
                                core::field("terminal", &Self::terminal), core::field("gate", &Self::gate),
                                core::field("offset", &Self::offset));
        }
    };

    std::string status; // as the service says it: "boarding", "canceled", "diverted", ...
    std::string number;
    std::optional<std::string> airline;
    std::optional<std::string> aircraft;
    std::string date; // as the service writes it
    End departure;
    End arrival;

    bool operator==(const FlightStatus&) const = default;

    // The number, "|" and the date: two statuses of one flight on one day share it.
    std::string id() const { return number + "|" + date; }
    // The fraction of the flight flown at `at`, 0 to 1; none without both ends' times or when the
    // arrival does not come after the departure.
    std::optional<double> progress(core::Date at) const;

    template <class Self = FlightStatus>
    static constexpr auto fields() {
        return core::fields(core::field("status", &Self::status), core::field("number", &Self::number),
                            core::field("airline", &Self::airline), core::field("aircraft", &Self::aircraft),
                            core::field("date", &Self::date), core::field("departure", &Self::departure),
                            core::field("arrival", &Self::arrival));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::FlightStatus);
KOBBLE_CODEC(kobble::signals::FlightStatus::End);
