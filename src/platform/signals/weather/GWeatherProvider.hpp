#pragma once

#include "core/time/Date.hpp"
#include "platform/signals/weather/GWeatherModule.hpp"
#include "platform/signals/weather/WeatherProvider.hpp"

#include <QObject>
#include <list>
#include <memory>
#include <string>

namespace kobble::platform {

// The weather from the desktop's own weather library, libgweather, through its MET Norway
// provider. libgweather runs on glib's main context, which the event loop drives: each ask moves
// to the main thread, where its answer comes too. Made and destroyed on the main thread; one
// destroyed while an update is under way stops it and never answers.
class GWeatherProvider final : public WeatherProvider {
public:
    // How the program names itself to the weather service, which asks both of every client.
    struct Caller {
        std::string applicationId;
        std::string contact; // an address or a contact page of the program's makers
    };

    // The module holding libgweather is loaded with the first ask; without it (said in the log)
    // every answer is `unreachable`.
    explicit GWeatherProvider(Caller caller);
    ~GWeatherProvider() override;

    void weather(double latitude, double longitude, Done done) override;

    // What libgweather read, at `now`, with today ending at `todayEnds`: unreachable when it got
    // nothing, unreadable without a temperature. The high and low take in today's coming hours;
    // the rain chance is 1 when the sky now or any hour of the coming three has something falling.
    static std::expected<signals::WeatherSummary, Error> summary(const gweather::Reading& reading,
                                                                 core::Date now, core::Date todayEnds);

private:
    struct Asked;
    static void answer(void* context, const gweather::Reading* reading);
    void finish(Asked* asked);

    // Declared first, destroyed last: asks handed over after it is gone are dropped.
    QObject mainThread_;
    Caller caller_;
    std::list<Asked> asked_;
};

} // namespace kobble::platform
