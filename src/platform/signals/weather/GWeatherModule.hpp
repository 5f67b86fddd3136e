#pragma once

// The desktop's weather library, libgweather, brings libsoup, json-glib, geocode-glib and libxml2
// with it, for a helper many households never turn on: a module of its own (src/platform/gweather)
// is loaded with the first weather asked. This is all the two sides share.
namespace kobble::platform::gweather {

// One hour of the forecast libgweather holds.
struct Hour {
    long long at; // seconds since the epoch
    bool hasTemperature;
    double temperatureC;
    bool wet; // rain, snow, hail or another fall
};

// What libgweather holds once it says it has updated. Its texts and hours last until the answer
// returns.
struct Reading {
    bool reached; // false: libgweather holds no weather, having got none it could read
    bool hasTemperature;
    double temperatureC;
    bool hasLow;
    double lowC;
    bool hasHigh;
    double highC;
    bool wet;
    const char* condition;   // libgweather's short words for the sky or what falls; never null
    const char* attribution; // the weather service's credit in Pango markup; null when none
    const Hour* hours;
    int hourCount;
};

struct Request;
using Answer = void (*)(void* context, const Reading* reading);

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // Asks libgweather's MET Norway provider for the weather at the place, named to it by the
    // program's application id and contact. `answer` runs on the thread of glib's main context
    // (the one the event loop drives) each time libgweather says it has updated, until the
    // request is dropped.
    Request* (*ask)(double latitude, double longitude, const char* applicationId, const char* contact,
                    Answer answer, void* context);
    // Stops the request and lets go of it: no answer comes after. Never from inside its answer.
    void (*drop)(Request* request);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_gweather_entry";

} // namespace kobble::platform::gweather

extern "C" const kobble::platform::gweather::Entry* kobble_gweather_entry();
