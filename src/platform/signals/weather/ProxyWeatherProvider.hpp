#pragma once

#include "platform/signals/weather/HttpTransport.hpp"
#include "platform/signals/weather/WeatherProvider.hpp"

#include <memory>
#include <string>

namespace kobble::platform {

// The weather from the program's own web service: "v1/weather" under its base address, with the
// place to a tenth of a degree. The answer is read whatever its status, as the service sends a
// summary with its errors too.
class ProxyWeatherProvider final : public WeatherProvider {
public:
    ProxyWeatherProvider(std::string baseURL, std::shared_ptr<HttpTransport> transport);

    void weather(double latitude, double longitude, Done done) override;

    // "<base>/v1/weather?lat=52.5&lon=13.4", the numbers written without the process locale.
    std::string address(double latitude, double longitude) const;

private:
    std::string baseURL_;
    std::shared_ptr<HttpTransport> transport_;
};

} // namespace kobble::platform
